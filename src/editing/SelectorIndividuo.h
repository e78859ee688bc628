#pragma once
// The household-member selector turned into study content: two block
// questions with the SIND_ fields, their codes, filters, jump, default values
// and the two texts that name the chosen member.
#include "common/TIntegerList.h"

#include <QString>

class TSelIndividuos;

// pPaginas: null or empty to create the two pages, else items 0 and 1 are
// the numbers of the pages to use. sTexto receives the rebuilt
// selected-member text. False, after a message naming it, when a name to
// generate is not valid or already used; the study is then unchanged.
bool GeneraSelectorIndividuo(const TSelIndividuos& sel, const TIntegerList* pPaginas, bool fValDefSexo,
                             bool fValDefEdad, bool fValDefOtra, bool fValDefSeleccion, bool fOculta, bool fHabil,
                             QString& sTexto);
// The selected-member text with its " @n" markers replaced by the markers of
// the nMarcas references (appended when it has none).
QString TextoMarcasSelector(const QString& sTexto, int nMarcas);
