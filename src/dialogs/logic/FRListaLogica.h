#pragma once
// The common frame of the logic-list editors: one owner's list as grid rows
// below a header, a trailing new row, in-place editors, delete, copy, paste,
// the condition assistant and OK with per-row checks. Each editor adds its
// columns, its checks and its write-back.
#include "common_ui/RegistroDialogos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QList>
#include <QVariantMap>
#include <functional>
#include <map>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEntidad;

// The owners handed to an editor: "ilVar" (list of owner numbers; "ilNumeros"
// is read when absent), the kind "Tipo" (or "sTipo"), and for the entity kinds
// "Entidad" (a TEntidad* as void*).
struct TPropietariosLogica {
    QList<int> ilVars;
    QString sTipo;
    TEntidad* Entidad = nullptr;
    static TPropietariosLogica DeParametros(const QVariantMap& p);
};

class TFormListaLogica : public QDialog {
    Q_OBJECT
public:
    TFormListaLogica(QWidget* formPadre, const QString& sNombreForm);
    ~TFormListaLogica() override;

    TAdvStringGrid* grid = nullptr;
    TEdicionGrid* edicion = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* lblAyuda = nullptr;
    QPushButton* btnEliminar = nullptr;
    QPushButton* btnCopiar = nullptr;
    QPushButton* btnPegar = nullptr;
    QPushButton* btnCalculadora = nullptr;
    QPushButton* btnAyuda = nullptr;
    QPushButton* btnAceptar = nullptr;
    QPushButton* btnCancelar = nullptr;
    // Shown at the right end of the text cell of an e-mail row.
    QPushButton* btnCorreo = nullptr;

    QList<int> ilVars;
    int nVariable = -1;
    int nNumVarsLl = 0;
    bool fUnaVariable = false;
    QString sTitMiss;

    // Entry rows are 1 .. NumFilas(); the trailing new row follows them.
    int NumFilas() const { return grid ? grid->RowCount() - 2 : 0; }
    void GuardarEdit();
    void Eliminar();
    void Copiar();
    void Pegar();
    void Calculadora();
    // Checks every entry row; true when the dialog may close with OK.
    bool Comprobar();
    void btnAceptarClick();
    void btnAyudaClick();
    // Opens the in-place editor on a cell (after a failed check).
    void AbrirEn(int c, int r);
    QLineEdit* EditorTexto() const;
    // The e-mail action editor on the open text box.
    void btnCorreoClick();

protected:
    // Columns: the header texts of the visible ones, then how many hidden.
    void PrepararGrid(const QStringList& cabeceras, int nOcultas, const TParamGrid& p);
    // Loads the rows (visible and hidden cells) with the trailing new row.
    void CargarFilas(const QList<QStringList>& filas);
    // A false answer has shown its message.
    virtual bool ComprobarFila(int r) = 0;
    // Before the delete question; false stops the delete.
    virtual bool PuedeEliminar(int, int) { return true; }
    // Column nCol shows the e-mail button on the rows fCorreo accepts.
    void UsarCorreo(TParamGrid& p, int nCol, std::function<bool(int r)> fCorreo);
    // A dialog by class name on the open text box's text (in and out under sClave).
    void EditarConDialogo(const QString& sClase, const QString& sClave);
    // Puts text into the open editor whatever its typing limit.
    static void PonerTextoEditor(QLineEdit* e, const QString& s);
    // The condition of column cCond in row r: empty, a macro name or one that
    // compiles; else the message and the editor opened on column cAbrir. A
    // good one goes back upper-cased outside double quotes.
    bool CondicionDeFilaCorrecta(int r, int cCond, int cAbrir);
    // An arithmetic value that compiles; else the message.
    static bool ValorAritmeticoCorrecto(const QString& sValor);
    // With a cell editor open, its helper: the arithmetic builder (fAri) or the
    // reference picker, for field nVar; its answer replaces the editor's text.
    void EditarValorAbierto(bool fAri, int nVar);

    // Pasted fields of these columns are cut to the given length.
    std::map<int, int> cortesPegado;
    int nColCondicion = 2;
    int nAyuda = 0;
    int nVisibles = 0;
    TParamGrid param;
};

// The interface language's operator words to the Spanish ones and back.
QString CondicionAEs(const QString& s);
QString CondicionDeEs(const QString& s);

// The editors' Create: loads the dialog F, runs it modally and writes it back
// on OK; a dialog that cannot load shows nothing and answers Rejected.
template <class F, class... A>
int EjecutarListaLogica(QWidget* formPadre, const A&... args)
{
    F f(formPadre, args...);
    if (!f.Cargar()) return QDialog::Rejected;
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) f.Escribir();
    return r;
}
