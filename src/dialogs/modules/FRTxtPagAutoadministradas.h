#pragma once
// The texts of the special pages in a source and a target language, beside
// each page's description.
#include "dialogs/modules/GridTextosIdioma.h"

class TFormTxtPagAutoadministradas : public TFormTextosIdioma {
    Q_OBJECT
public:
    explicit TFormTxtPagAutoadministradas(QWidget* parent = nullptr);
    // The grid renders a column as HTML: the descriptions only.
    static bool gridInfoGetDisplText(int nCol) { return nCol == 1; }
};
