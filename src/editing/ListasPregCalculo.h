#pragma once
// The question lists rebuilt from the questions' own links, and the lookup
// of a question list by name.
#include <QStringList>

class TListPreg;

// The first question list named exactly so; null when none.
TListPreg* DameListPregNom(const QString& sNombre);

// Bounds and names of the lists follow the questions linked to them; a list
// no question links to is deleted, and with it every group of lists (after
// the information message). The second form gives the names of the deleted
// lists and groups.
void RecalculaListPreg();
void RecalculaListPreg(QStringList& slListasBorradas, QStringList& slGruposBorrados);
