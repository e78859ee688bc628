#pragma once
// The rules of the groups-of-lists editor without its window: the run that a
// choice of question lists spans, the lists free of any group, and the checks
// of "Crear grupo"/"Actualizar".
#include <QList>
#include <QString>

class TGrupListPreg;

// Every list number from the smallest to the largest of the given ones; empty
// for none.
QList<int> RunDeListas(const QList<int>& listas);

// The list numbers, in order, that no group of lists covers, except those of
// the group `excepto` (nullptr: every group counts) and those in `fuera`.
QList<int> ListasLibres(const TGrupListPreg* excepto = nullptr, const QList<int>& fuera = {});

// The first failing check of a group over the run (list numbers, in order)
// named sNombre, being group nGrupo (1-based; -1 or 0 new) shown as gruposel;
// empty when it may be saved.
QString CompruebaGrupListPreg(const QList<int>& run, const QString& sNombre, int nGrupo,
                              const TGrupListPreg* gruposel);

// Names of the study that read as an integer are refused ("-999" reads as
// the conversion's default and passes).
bool NombreEsEntero(const QString& sNombre);
