#include "dialogs/fields/FRTextosDeVar.h"

#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

const char* const aPosiciones[] = {"Superior izquierda", "Superior centro",    "Superior derecha", "Izquierda",
                                   "Derecha",            "Inferior izquierda", "Inferior centro",  "Inferior derecha"};

int Idioma() { return gEdicion.nIdiomaEdicion; }

QLineEdit* Caja(const char* sNombre, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(sNombre));
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), e));
    e->setMaximumWidth(60);
    return e;
}

QLabel* Etiqueta(const QString& s, const char* sNombre, QWidget* padre)
{
    auto* l = new QLabel(s, padre);
    l->setObjectName(QLatin1String(sNombre));
    return l;
}

QPushButton* Boton(const QString& s, const char* sNombre, QWidget* padre)
{
    auto* b = new QPushButton(s, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}

void MuestraTamano(QLineEdit* e, int n) { e->setText(n > 0 ? QString::number(n) : QString()); }

void GuardaTamano(const QLineEdit* e, int& n)
{
    if (!e->text().isEmpty()) n = e->text().toInt();
}

}   // namespace

TFormTextosDeVar::TFormTextosDeVar(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormTextosDeVar"));
    setWindowTitle(Tr("Textos de variable"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    grid = new TAdvStringGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->SetColCount(3);
    grid->SetRowCount(9);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetColWidths(0, 130);
    grid->SetColWidths(1, 320);
    grid->SetColWidths(2, 120);
    grid->SetTipoColumna(1, TTipoColumnaGrid::Html);
    grid->SetVerHtml(false);
    grid->setMinimumSize(600, 260);
    raiz->addWidget(grid);
    btnHtmlCelda = Boton(QStringLiteral("..."), "btnHtmlCelda", this);
    btnHtmlCelda->setToolTip(Tr("Editor html"));
    btnHtmlCelda->setFixedWidth(24);
    btnHtmlCelda->hide();
    btnEstiloCelda = Boton(QStringLiteral("..."), "btnEstiloCelda", this);
    btnEstiloCelda->setFixedWidth(24);
    btnEstiloCelda->hide();

    auto* tam = new QGridLayout;
    ChkAncho = new QCheckBox(Tr("Ajustar % ancho automáticamente"), this);
    ChkAncho->setObjectName(QStringLiteral("ChkAncho"));
    ChkAlto = new QCheckBox(Tr("Ajustar % alto automáticamente"), this);
    ChkAlto->setObjectName(QStringLiteral("ChkAlto"));
    tam->addWidget(ChkAncho, 0, 0, 1, 2);
    tam->addWidget(ChkAlto, 0, 2, 1, 2);
    LabColIzq = Etiqueta(Tr("Columna izquierda:"), "LabColIzq", this);
    EdtColIzq = Caja("EdtColIzq", this);
    LabColCent = Etiqueta(Tr("Columna centro: (incluye la variable) "), "LabColCent", this);
    EdtColCent = Caja("EdtColCent", this);
    LabColDer = Etiqueta(Tr("Columna derecha:"), "LabColDer", this);
    EdtColDer = Caja("EdtColDer", this);
    LabFilSup = Etiqueta(Tr("Fila superior:"), "LabFilSup", this);
    EdtFilSup = Caja("EdtFilSup", this);
    LabFilCent = Etiqueta(Tr("Fila centro: (incluye la variable) "), "LabFilCent", this);
    EdtFilCent = Caja("EdtFilCent", this);
    LabFilInf = Etiqueta(Tr("Fila Inferiror:"), "LabFilInf", this);
    EdtFilInf = Caja("EdtFilInf", this);
    const std::pair<QLabel*, QLineEdit*> ancho[] = {{LabColIzq, EdtColIzq}, {LabColCent, EdtColCent}, {LabColDer, EdtColDer}};
    const std::pair<QLabel*, QLineEdit*> alto[] = {{LabFilSup, EdtFilSup}, {LabFilCent, EdtFilCent}, {LabFilInf, EdtFilInf}};
    for (int i = 0; i < 3; ++i) {
        tam->addWidget(ancho[i].first, i + 1, 0);
        tam->addWidget(ancho[i].second, i + 1, 1);
        tam->addWidget(alto[i].first, i + 1, 2);
        tam->addWidget(alto[i].second, i + 1, 3);
    }
    raiz->addLayout(tam);

    auto* abajo = new QHBoxLayout;
    btnEliminar = Boton(Tr("Eliminar"), "btnEliminar", this);
    btnCopiar = Boton(Tr("Copiar"), "btnCopiar", this);
    btnPegar = Boton(Tr("Pegar"), "btnPegar", this);
    btnVerHtml = Boton(Tr("Ver/Ocultar html"), "btnVerHtml", this);
    btnReferencias = Boton(Tr("Referencias"), "btnReferencias", this);
    btnAyuda = Boton(QStringLiteral("?"), "btnAyuda", this);
    btnAyuda->setEnabled(false);   // no help topic
    btnAceptar = Boton(Tr("&Aceptar"), "btnAceptar", this);
    btnCancelar = Boton(Tr("&Cancelar"), "btnCancelar", this);
    for (QPushButton* b : {btnEliminar, btnCopiar, btnPegar, btnVerHtml, btnReferencias}) abajo->addWidget(b);
    abajo->addStretch();
    for (QPushButton* b : {btnAyuda, btnAceptar, btnCancelar}) abajo->addWidget(b);
    raiz->addLayout(abajo);

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 1;
    p.editores[1] = TEditorColumna::Memo(btnHtmlCelda);
    TEditorColumna estilo = TEditorColumna::Memo(btnEstiloCelda);
    estilo.fSoloLectura = true;
    p.editores[2] = estilo;
    p.fNumerar = false;
    p.nUltimaColMovil = 2;
    p.fnAlGuardar = [this](int, int r) { grid->AutoSizeRow(r); };
    p.copia.columnas = {1, 2};
    p.copia.conBlanco = {1, 2};
    p.pegado.fTabEstricto = true;
    p.pegado.fLFEnCampo = true;
    p.pegado.fBlancoVacio = true;
    p.pegado.nUltimaCol = 2;
    p.pegado.filas = TFilasPegado::Para;
    p.borrado.forma = TBorradoGrid::VaciarColumnas;
    edicion->AnadirGrid(grid, p, this);

    connect(ChkAncho, &QCheckBox::toggled, this, &TFormTextosDeVar::Habilitar);
    connect(ChkAlto, &QCheckBox::toggled, this, &TFormTextosDeVar::Habilitar);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormTextosDeVar::btnEliminarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormTextosDeVar::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormTextosDeVar::btnPegarClick);
    connect(btnVerHtml, &QPushButton::clicked, this, &TFormTextosDeVar::btnVerHtmlClick);
    connect(btnReferencias, &QPushButton::clicked, this, &TFormTextosDeVar::btnReferenciasClick);
    connect(btnHtmlCelda, &QPushButton::clicked, this, &TFormTextosDeVar::btnHtmlCeldaClick);
    connect(btnEstiloCelda, &QPushButton::clicked, this, &TFormTextosDeVar::btnEstiloCeldaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormTextosDeVar::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TVariableQue* TFormTextosDeVar::Variable() const { return DameVariable(nVar); }

void TFormTextosDeVar::Habilitar()
{
    for (QWidget* w : std::initializer_list<QWidget*>{LabColIzq, EdtColIzq, LabColCent, EdtColCent, LabColDer, EdtColDer})
        w->setEnabled(!ChkAncho->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{LabFilSup, EdtFilSup, LabFilCent, EdtFilCent, LabFilInf, EdtFilInf})
        w->setEnabled(!ChkAlto->isChecked());
}

void TFormTextosDeVar::Mostrar()
{
    const TVariableQue* v = Variable();
    const TEstudioQue* e = DameEstudio();
    const int l = Idioma();
    // 1
    ilIdiomas.clear();
    if (e)
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != l) ilIdiomas << i->nIdioma;
    nIdiomas = 2 + int(ilIdiomas.size());
    grid->BeginUpdate();
    grid->SetColCount(3);   // the further languages lie beyond, hidden
    for (int c = 0; c <= nIdiomas; ++c)
        for (int r = 0; r < grid->RowCount(); ++r) grid->SetCells(c, r, QString());
    grid->SetCells(0, 0, Tr("Posición "));
    grid->SetCells(1, 0, Tr("Texto"));
    grid->SetCells(2, 0, Tr("Estilo"));
    for (int r = 0; r < 8; ++r) grid->SetCells(0, r + 1, Tr(aPosiciones[r]));
    for (int i = 0; i < ilIdiomas.size(); ++i) {
        grid->SetCells(3 + i, 0, QString::number(ilIdiomas[i]));
    }
    // 2
    if (v)
        for (const auto& t : v->ilTextDeVar) {
            if (t->nPos < 0 || t->nPos > 7) continue;
            const int r = t->nPos + 1;
            grid->SetCells(1, r, t->RetornaTxtDeVar(l));
            grid->SetCells(2, r, t->sClase);
            for (int i = 0; i < ilIdiomas.size(); ++i) grid->SetCells(3 + i, r, t->RetornaTxtDeVar(ilIdiomas[i]));
        }
    grid->EndUpdate();
    // 3
    if (v) {
        const bool fAncho = v->ncolTxtder == -1 && v->ncolTxtcent == -1 && v->ncolTxtizq == -1;
        ChkAncho->setChecked(fAncho);
        MuestraTamano(EdtColIzq, fAncho ? 0 : v->ncolTxtizq);
        MuestraTamano(EdtColCent, fAncho ? 0 : v->ncolTxtcent);
        MuestraTamano(EdtColDer, fAncho ? 0 : v->ncolTxtder);
        const bool fAlto = v->nfilTxtsup == -1 && v->nfilTxtcent == -1 && v->nfilTxtinf == -1;
        ChkAlto->setChecked(fAlto);
        MuestraTamano(EdtFilSup, fAlto ? 0 : v->nfilTxtsup);
        MuestraTamano(EdtFilCent, fAlto ? 0 : v->nfilTxtcent);
        MuestraTamano(EdtFilInf, fAlto ? 0 : v->nfilTxtinf);
    }
    Habilitar();
    // 4
    grid->AutoSizeRows();
    grid->SetCelda(1, 1);
}

void TFormTextosDeVar::btnEliminarClick()
{
    TParamGrid* p = edicion->Param(grid);
    if (!p) return;
    p->borrado.columnas.clear();
    for (int c = 1; c <= nIdiomas; ++c) p->borrado.columnas.push_back(c);
    edicion->Eliminar(grid);
    grid->AutoSizeRows();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormTextosDeVar::btnCopiarClick()
{
    // A line break inside a cell goes as LF, so that pasting keeps it in its cell.
    edicion->SalirEditor();
    const TRectGrid sel = grid->Selection();
    auto celda = [this](int c, int r) {
        QString s = grid->Cells(c, r);
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(u'\r', u'\n');
        return s.isEmpty() ? QStringLiteral(" ") : s;
    };
    QString sTexto;
    for (int r = std::max(1, sel.Top); r <= sel.Bottom && r < grid->RowCount(); ++r)
        sTexto += celda(1, r) + u'\t' + celda(2, r) + QStringLiteral("\r\n");
    TMisc::EscribirTextoPort(sTexto);
}

void TFormTextosDeVar::btnPegarClick()
{
    edicion->Pegar(grid);
    grid->AutoSizeRows();
}

void TFormTextosDeVar::btnVerHtmlClick() { grid->SetVerHtml(!grid->VerHtml()); }

void TFormTextosDeVar::btnReferenciasClick()
{
    edicion->SalirEditor();
    QVariantMap p{{QStringLiteral("nVar"), nVar}, {QStringLiteral("sTipo"), QStringLiteral("txtdvar")}};
    AbrirDialogo(QStringLiteral("TFormRefs"), this, p);
}

void TFormTextosDeVar::btnHtmlCeldaClick()
{
    QPlainTextEdit* m = edicion->Memo(grid);
    if (!m) return;
    QString s = m->toPlainText();
    s.replace(QLatin1Char('"'), QLatin1String("\\\""));
    s = QuitaSaltosLineaScript(s);
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    s.replace(QLatin1String("\n"), QLatin1String("<br>"));
    if (!EditarHTMLApp(s, grid->Cells(2, grid->Row()))) return;
    m->setPlainText(s);
    m->setFocus();
}

void TFormTextosDeVar::btnEstiloCeldaClick()
{
    QPlainTextEdit* m = edicion->Memo(grid);
    QVariantMap p{{QStringLiteral("sEstilSel"), m ? m->toPlainText() : grid->Cells(2, grid->Row())}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) != QDialog::Accepted) return;
    const QString s = p.value(QStringLiteral("sEstilSel")).toString();
    if (m) {
        m->setPlainText(s);
        m->setFocus();
    } else {
        grid->SetCells(2, grid->Row(), s);
    }
}

void TFormTextosDeVar::btnAceptarClick()
{
    // 1
    edicion->SalirEditor();
    TVariableQue* v = Variable();
    if (!v) {
        reject();
        return;
    }
    const int l = Idioma();
    // 2
    v->ilTextDeVar.Clear();
    // 3
    for (int r = 1; r <= 8; ++r) {
        const QString s = grid->Cells(1, r);
        if (s.isEmpty()) continue;
        auto t = std::make_unique<TTXTDeVar>();
        t->nPos = r - 1;
        t->sClase = grid->Cells(2, r);
        t->GuardaTxtDeVar(l, s);
        for (int i = 0; i < ilIdiomas.size(); ++i) {
            const QString sOtro = grid->Cells(3 + i, r);
            if (!sOtro.isEmpty()) t->GuardaTxtDeVar(ilIdiomas[i], sOtro);
        }
        v->ilTextDeVar.Add(std::move(t));
    }
    // 4
    if (ChkAncho->isChecked()) {
        v->ncolTxtizq = v->ncolTxtcent = v->ncolTxtder = -1;
    } else {
        GuardaTamano(EdtColIzq, v->ncolTxtizq);
        GuardaTamano(EdtColCent, v->ncolTxtcent);
        GuardaTamano(EdtColDer, v->ncolTxtder);
    }
    if (ChkAlto->isChecked()) {
        v->nfilTxtsup = v->nfilTxtcent = v->nfilTxtinf = -1;
    } else {
        GuardaTamano(EdtFilSup, v->nfilTxtsup);
        GuardaTamano(EdtFilCent, v->nfilTxtcent);
        GuardaTamano(EdtFilInf, v->nfilTxtinf);
    }
    // 5
    accept();
}
