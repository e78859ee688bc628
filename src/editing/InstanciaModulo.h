#pragma once
// The page of an interview-outcome entity: per module a text and a button
// field wired to the module's stretch, and the four outcome buttons. Running
// it again keeps the positions and generator ids of what it made before.
class TEntidad;

// False, after a message, when the entity has no modules or a module's first
// or last field is not registered; the study is then unchanged.
bool InstanciaModulo(TEntidad& ent);
