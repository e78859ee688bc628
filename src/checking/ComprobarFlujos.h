#pragma once
// The crossing test of the special-flow check.

// True when some question list partly overlaps the registry range nIni to
// nFin (a list that starts inside and ends at or after it, or ends inside
// and starts at or before it). The fields of the lists visited take their
// list's number as ngrupo.
bool CruzaGrupoPreguntas(int nIni, int nFin);
