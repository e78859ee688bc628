#pragma once
// The page of an interview-outcome entity: per module a text and a button
// field wired to the module's stretch, and the four outcome buttons. Running
// it again keeps the positions and generator ids of what it made before.
class TControlQue;
class TEntidad;
class TVariableQue;

// False, after a message, when the entity has no modules or a module's first
// or last field is not registered; the study is then unchanged.
bool InstanciaModulo(TEntidad& ent);

// Appends to v a copy of control c: condition text (not compiled), action,
// field name and its message in every language.
void CopiaControl(const TControlQue& c, TVariableQue& v);
