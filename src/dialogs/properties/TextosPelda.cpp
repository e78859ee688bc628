// Application texts, automatic pages and the record-length tool.
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "dialogs/properties/EntradasPropiedades.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/EstudioActual.h"
#include "editing/TamCampo.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace {
const char* const sTok1 = "Se pueden utilizar los tokens: INICIAR, CUOTAS, ESTUDIO, BOTONIDIOMAS. ";
const char* const sTok2 = "Se pueden utilizar los tokens: ESTUDIO, INPUTEMAIL, INPUTNOMBRE, SEND, SENDTOTAL, PRINT, PRINTTOTAL, MOSTRARPRINT. ";
const char* const sTok6 = "Se pueden utilizar los tokens: ESTUDIO. ";
const char* const sTok10 = "Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR.";
const char* const sTok11 = "Se pueden utilizar los tokens: ESTUDIO, FINALIZAR, ANTERIOR, GUARDAR. ";
const char* const sTok16 = "Se pueden utilizar los tokens: MUESTRA. ";
const char* const sTok22 = "Se pueden utilizar los tokens: ESTUDIO, NUMCLAVE, ELINK, INPUTCONTINUAR, BOTONCONTINUAR, BOTONIDIOMAS.";
const char* const sTok23 = "Se pueden utilizar los tokens: ESTUDIO, LOGIN, PASSWORD, BOTONIDIOMAS.";
const char* const sTok25 = "Se pueden utilizar los tokens: ESTUDIO, EMAIL, CAPTCHA, CODIGO, BOTONSOLICITAR.";
const char* const sTok26 = "Se pueden utilizar el token: EMAIL.";
const char* const sMod1 = "Los módulos en los que se utiliza esta página son: Wostrel.";
const char* const sMod2 = "Los módulos en los que se utiliza esta página son: Fendrel, Wostrel, Tarvik.";
const char* const sMod7 = "Los módulos en los que se utiliza esta página son: Fendrel, Wostrel.";
const char* const sMod10 = "Los módulos en los que se utiliza esta página son: Fendrel, Tarvik.";
const char* const sMod13 = "Los módulos en los que se utiliza esta página son: Fendrel.";

struct TDescripcion {
    const char* sTitulo;
    const char* sFin;   // what closes the title
    const char* sTokens;
    const char* sModulos;
};
const TDescripcion aDescripciones[27] = {
    {"Instrucciones iniciales.", "</b>", sTok1, sMod1},
    {"Cuota superada. ", "</b>", sTok2, sMod2},
    {"Agradecimiento. ", "</b>", sTok2, sMod2},
    {"Anulación de entrevista. ", "</b>", sTok2, sMod2},
    {"Aplazamiento de entrevista. ", "</b>", sTok2, sMod1},
    {"Ayuda general.", "</b>", sTok6, sMod2},
    {"Problema en identificador. ", "</b>", sTok6, sMod7},
    {"Concurrencia superada. ", "</b>", sTok6, sMod7},
    {"Estudio en mantenimiento. ", "</b>", sTok6, sMod7},
    {"Fin de entrevista.", "</b>", sTok10, sMod10},
    {"Fin de entrevista con contacto. ", "</b>", sTok11, sMod7},
    {"Fin de entrevista sin contacto. ", "</b>", sTok10, sMod7},
    {"Llámame con entrevistadores. ", "</b>", sTok6, sMod13},
    {"Llámame sin entrevistadores. ", "</b>", sTok6, sMod13},
    {"Llámame a fecha y hora determinada. ", "</b>", sTok6, sMod13},
    {"Muestra superada. ", "</b>", sTok16, sMod2},
    {"Rechazo automático.", "</b>", sTok10, sMod10},
    {"Rechazo automático con contacto. ", "</b>", sTok2, sMod1},
    {"Rechazo automático sin contacto. ", "</b>", sTok2, sMod1},
    {"Cuenta de acceso bloqueada. ", "</b>", sTok6, sMod1},
    {"Identificador no disponible. ", "</b>", sTok6, sMod1},
    {"Acceso a entrevista proporcionando identificador. ", "</b>", sTok22, sMod1},
    {"Acceso a la entrevista validando contra campos definidos en login y password en la tabla auxiliar", "</b>", sTok23, sMod1},
    {"Incompatibilidad navegador", "</b>", sTok6, sMod1},
    {"Desuscripción", " 1</b>", sTok25, sMod1},
    {"Desuscripción", " 2</b>", sTok26, sMod1},
    {"Desuscripción", " 3</b>", sTok26, sMod1},
};

QString Cabecera(const QString& sIdioma) { return sIdioma + QLatin1Char(' ') + Tr("(Idioma por defecto)"); }
}   // namespace

QString DescripcionPaginaAuto(int r)
{
    if (r < 1 || r > 27) return QString();
    const TDescripcion& d = aDescripciones[r - 1];
    return QStringLiteral("<b>") + Tr(d.sTitulo) + QLatin1String(d.sFin) + QLatin1Char('\r') + Tr(d.sTokens) +
           QLatin1Char('\r') + Tr(d.sModulos);
}

void TFormPropsPelda::CrearTextos()
{
    auto* vi = new QVBoxLayout(TabSheet5);
    gridInfo = new TAdvStringGrid(TabSheet5);
    gridInfo->setObjectName(QStringLiteral("gridInfo"));
    gridInfo->SetColCount(2);
    gridInfo->SetFixedCols(1);
    gridInfo->SetFixedRows(1);
    gridInfo->SetColWidths(0, 30);
    gridInfo->SetColWidths(1, 700);
    vi->addWidget(gridInfo);
    connect(gridInfo, &TAdvStringGrid::DobleClic, this, [this] { EditarCeldaHTML(gridInfo); });

    auto* vp = new QVBoxLayout(TabSheet4);
    auto* barra = new QHBoxLayout();
    BtnCopiarPAA = new QPushButton(Tr("Copiar"), TabSheet4);
    BtnCopiarPAA->setObjectName(QStringLiteral("BtnCopiarPAA"));
    BtnPegarPAA = new QPushButton(Tr("Pegar"), TabSheet4);
    BtnPegarPAA->setObjectName(QStringLiteral("BtnPegarPAA"));
    ChkHtmlPAA = new QCheckBox(Tr("HTML"), TabSheet4);
    ChkHtmlPAA->setObjectName(QStringLiteral("ChkHtmlPAA"));
    ChkHtmlPAA->setChecked(true);
    barra->addWidget(BtnCopiarPAA);
    barra->addWidget(BtnPegarPAA);
    barra->addWidget(ChkHtmlPAA);
    barra->addStretch(1);
    vp->addLayout(barra);
    GridPagAA = new TAdvStringGrid(TabSheet4);
    GridPagAA->setObjectName(QStringLiteral("GridPagAA"));
    GridPagAA->SetColCount(3);
    GridPagAA->SetFixedCols(1);
    GridPagAA->SetFixedRows(1);
    GridPagAA->SetColWidths(0, 30);
    GridPagAA->SetColWidths(1, 300);
    GridPagAA->SetColWidths(2, 450);
    GridPagAA->SetTipoColumna(1, TTipoColumnaGrid::Html);
    vp->addWidget(GridPagAA);
    connect(GridPagAA, &TAdvStringGrid::DobleClic, this, [this] { EditarCeldaHTML(GridPagAA); });
    connect(BtnCopiarPAA, &QPushButton::clicked, this, &TFormPropsPelda::BtnCopiarPAAClick);
    connect(BtnPegarPAA, &QPushButton::clicked, this, &TFormPropsPelda::BtnPegarPAAClick);
    connect(ChkHtmlPAA, &QCheckBox::toggled, GridPagAA, &TAdvStringGrid::SetVerHtml);
}

void TFormPropsPelda::CargarTextos()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    GridPagAA->BeginUpdate();
    GridPagAA->SetRowCount(std::max(28, e->ilPagAuto.Count() + 1));
    for (int r = 1; r < GridPagAA->RowCount(); ++r)
        for (int c = 0; c < 3; ++c) GridPagAA->SetCells(c, r, QString());
    GridPagAA->SetCells(2, 0, Cabecera(sIdiomaDef));
    for (int r = 1; r <= 27; ++r) GridPagAA->SetCells(1, r, DescripcionPaginaAuto(r));
    for (int i = 1; i <= e->ilPagAuto.Count(); ++i) {
        GridPagAA->SetCells(0, i, QString::number(i));
        GridPagAA->SetCells(2, i, e->ilPagAuto[i - 1]->RetornaTxtAuto(nidiomadef));
    }
    GridPagAA->SetRowCount(e->ilPagAuto.Count() + 1);
    GridPagAA->EndUpdate();
    GridPagAA->AutoSizeRows();
    GridPagAA->SetRowHeights(0, 23);

    gridInfo->BeginUpdate();
    gridInfo->SetRowCount(e->ilTextosAuto.Count() + 1);
    gridInfo->SetCells(1, 0, Cabecera(sIdiomaDef));
    for (int i = 1; i <= e->ilTextosAuto.Count(); ++i) {
        gridInfo->SetCells(0, i, QString::number(i));
        gridInfo->SetCells(1, i, e->ilTextosAuto[i - 1]->RetornaTxtAuto(nidiomadef));
    }
    gridInfo->EndUpdate();
    gridInfo->AutoSizeRows();
}

void TFormPropsPelda::EditarCeldaHTML(TAdvStringGrid* grid)
{
    const int c = grid->Col(), r = grid->Row();
    if (r < grid->FixedRows() || r >= grid->RowCount()) return;
    // The HTML editor quotes for itself: only line breaks are turned here.
    QString s = grid->Cells(c, r);
    s.replace(QLatin1String("\r\n"), QLatin1String("<br>"));
    const bool fOK = EditorHTML ? EditorHTML(s, QString()) : (gEnlacesApp.EditarHTML ? gEnlacesApp.EditarHTML(s, QString()) : false);
    if (fOK) grid->SetCells(c, r, s);
}

void TFormPropsPelda::BtnCopiarPAAClick()
{
    const TRectGrid sel = GridPagAA->Selection();
    QString s;
    for (int r = std::max(sel.Top, 1); r <= sel.Bottom && r < GridPagAA->RowCount(); ++r) {
        QString d = GridPagAA->Cells(1, r);
        d.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QStringList celdas;
        for (int c = sel.Left; c <= sel.Right; ++c) celdas << GridPagAA->Cells(c, r);
        s += QLatin1Char('"') + d + QLatin1Char('"') + QLatin1Char('\t') + celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    TMisc::EscribirTextoPort(s);
}

void TFormPropsPelda::BtnPegarPAAClick()
{
    const TRectGrid sel = GridPagAA->Selection();
    if (sel.Right > sel.Left) {
        MostrarMensajeAviso(Tr("Seleccione una sola columna"), Tr("Pegar idioma"));
        return;
    }
    const QString sTexto = TMisc::LeerTextoPort();
    if (sTexto.isEmpty()) return;
    if (sTexto == QLatin1String("\t")) {
        MostrarMensajeAviso(Tr("Solo puede pegar una sola columna"), Tr("Pegar idioma"));
        return;
    }
    const int c = sel.Left;
    int r = GridPagAA->Row();
    GridPagAA->SetCelda(c, r);
    for (const QString& sCelda : LineasPegadoPaginas(sTexto)) {
        GridPagAA->SetCells(c, r, sCelda);
        if (r < GridPagAA->RowCount() - 1) ++r;
    }
}

void TFormPropsPelda::btnTamGraClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto calcula = [](int n, TVariableQue* v) {
        int l1 = v->nLon1, l2 = v->nLon2;
        v->nTamCamGra = CalculaTamCamGra(n, l1, l2, v);
        v->nLon1 = l1;
        v->nLon2 = l2;
    };
    QSet<int> hechas;
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (!v) continue;
        if (v->nCuadro == -1) {
            if (v->Tipo == tvNumMet && NumCodigos(n) > 0) v->nLon2 = 0;
            calcula(n, v);
            continue;
        }
        if (hechas.contains(v->nCuadro)) continue;
        hechas.insert(v->nCuadro);
        if (TTablaitems* t = DameTablaItemsNum(v->nCuadro)) CalculaTamCamGraTabla(t);
        if ((v = DameVariable(n))) calcula(n, v);
    }
    e->fModificado = true;
}

void TFormPropsPelda::CalculaTamCamGraTabla(TTablaitems* T)
{
    for (const auto& S : T->ilSubtablas) {
        bool fPrimera = false;
        int nTam = 0, nL1 = 0, nL2 = 0;
        for (int i = 1; i <= T->CuentaTextos(); ++i) {
            QString sNom = T->sNomTabla + QLatin1Char('_');
            if (T->ilSubtablas.Count() >= 2) sNom += S->sNombre + QLatin1Char('_');
            sNom += QString::number(i);
            const int n = BuscaVariable(sNom);
            TVariableQue* v = DameVariable(n);
            if (!v) continue;
            const int nCuadro = v->nCuadro;
            v->nCuadro = -1;
            auto calcula = [&](int l1, int l2) {
                v->nTamCamGra = CalculaTamCamGra(n, l1, l2, v);
                v->nLon1 = l1;
                v->nLon2 = l2;
            };
            auto sep = [](const QString& s) { return s.isEmpty() ? QString() : QString(QLatin1Char(';') + s); };
            switch (S->Tipotabla) {
            case nTablaValoracion:
                v->sValores = S->sRango + sep(S->sNS) + sep(S->sNC);
                calcula(v->nLon1, v->nLon2);
                break;
            case nTablaReparto:
                if (const TVariableQue* w = DameVariable(BuscaVariable(S->sReparto))) {
                    v->nTamCamGra = w->nTamCamGra;
                    v->nLon1 = w->nLon1;
                    v->nLon2 = w->nLon2;
                } else {
                    v->sValores = QStringLiteral("0_") + S->sReparto + QLatin1Char(';') + S->sNS + QLatin1Char(';') + S->sNC;
                    calcula(v->nLon1, v->nLon2);
                }
                break;
            case nTablaRanking:
                v->sValores = QStringLiteral("0_") + S->sMaximo + QLatin1Char(';') + S->sNS + QLatin1Char(';') + S->sNC;
                calcula(v->nLon1, v->nLon2);
                break;
            case nTablaTexto:
                if (v->Tipo == tvAlf) {
                    v->nTamCamGra = v->nLon1 = S->nTamAlfa > 0 ? S->nTamAlfa : 1024;
                } else if (v->Tipo == tvFec) {
                    v->nLon2 = 0;
                    v->nLon1 = v->nTamCamGra = 10;
                } else if (v->Tipo == tvHor) {
                    v->nLon2 = 0;
                    v->nLon1 = v->nTamCamGra = 8;
                }
                break;
            default:
                // Every row takes the sizes of the sub-table's first row.
                if (!fPrimera) {
                    calcula(0, 0);
                    nTam = v->nTamCamGra;
                    nL1 = v->nLon1;
                    nL2 = v->nLon2;
                    fPrimera = true;
                } else {
                    v->nTamCamGra = nTam;
                    v->nLon1 = nL1;
                    v->nLon2 = nL2;
                }
                break;
            }
            v->nCuadro = nCuadro;
        }
    }
}
