#pragma once
// "Valores por defecto" of an item table: rows of field, value and condition
// over the fields of the table's question, the values that differ per
// language in hidden columns. The dialog runs inside its constructor and, on
// OK, rebuilds the table's default values.
#include "dialogs/logic/FRListaLogica.h"

#include <QHash>
#include <QStringList>

class QCheckBox;
class QComboBox;
class TTablaitems;

class TFormValDefTabItems : public TFormListaLogica {
    Q_OBJECT
public:
    // Shows itself modally; fAcep: it closed with OK and the table was
    // rebuilt. slVar, the question's field names, keeps only the names used.
    TFormValDefTabItems(QWidget* formPadre, int nTabla, QStringList& slVar, bool& fAcep, bool fExprAri,
                        const QString& Tipo);

    TAdvStringGrid* gridCod = nullptr;   // the list grid (the base's grid)
    QComboBox* comboVar = nullptr;
    QPushButton* btnRef = nullptr;
    QCheckBox* ChkRecal = nullptr;

    int nTab = -1;
    QString sTipo;
    bool SoyExprAri = false;
    QStringList& ListaV;
    int nIdiomas = 3;
    int nNumVar = -1;   // the field of the row being edited, -1 when none

    void Cargar();
    void SigCelda(int nIncCol, int nIncFil);
    // Field name, TAB, value and a blank, TAB, condition and a blank, CR LF per selected row.
    void Copiar();
    void Pegar();
    // The rows into the table's default values (after an accepted close).
    void Guardar();
    void btnRefClick();

    // The registry number of the field a row names, -1 when none.
    int VariableFila(int r) const;
    // ListaV's spelling of a name, compared without letter case; empty when absent.
    QString NombreDeLista(const QString& s) const;

protected:
    bool ComprobarFila(int r) override;

private:
    QHash<QString, QString> indiceLista;   // ListaV by upper-cased name: its first spelling
};

// Copy text of the rows of the default-values grid (see Copiar).
QString TextoCopiaValDef(const TAdvStringGrid& g, int nTop, int nBottom);
