// Filling the questionnaire properties from the current study.
#include "browser/ParamsSimulacion.h"
#include "common/Globales.h"
#include "common/Traduccion.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/MuestraColor.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {
QString NombreTipo(int n)
{
    QString s;
    DameNombreTipoVar(n, s);
    return s;
}
void Llenar(QComboBox* c, std::initializer_list<int> tipos)
{
    c->clear();
    for (int t : tipos) c->addItem(NombreTipo(t));
}
void Elegir(QComboBox* c, int n)
{
    if (n >= 0 && n < c->count()) c->setCurrentIndex(n);
}
// The lines of a ";"-delimited text as Aceptar writes it: a part that opens
// with a double quote runs to its closing quote, "" standing for one quote.
QStringList LineasDelimitadas(const QString& s)
{
    QStringList l;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (true) {
        QString sLinea;
        if (i < n && s[i] == u'"') {
            for (++i; i < n; ++i) {
                if (s[i] != u'"') {
                    sLinea += s[i];
                } else if (i + 1 < n && s[i + 1] == u'"') {
                    sLinea += u'"';
                    ++i;
                } else {
                    ++i;
                    break;
                }
            }
        }
        for (; i < n && s[i] != u';'; ++i) sLinea += s[i];
        l << sLinea;
        if (i >= n) return l;
        ++i;
    }
}
QString SaltosABlancos(QString s)
{
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}
}   // namespace

const TCampoIDDefecto aCamposIDDefecto[23] = {
    {"COORDINADOR()", "IDCOORD"},      {"GPS(VALIDO)", "GPSVAL"},         {"GPS(ALTITUD)", "GPSALT"},
    {"GPS(LONG_GRADOSDEC)", "GPSLONG"}, {"GPS(LAT_GRADOSDEC)", "GPSLAT"}, {"GPS(PRECISION)", "GPSPRECISION"},
    {"GUID()", "IDGUID"},              {"GUIDCONTACTO()", "IDGUIDCONTACTO"}, {"GUIDREC()", "IDGUIDREC"},
    {"ID_APK()", "IDAPK"},             {"ID_BROWSER()", "IDBROWSER"},     {"ID_DEVICE()", "IDDEVICE"},
    {"ID_IP()", "IDIP"},               {"ID_MODE()", "IDMODE"},           {"ID_MODEL()", "IDMODEL"},
    {"ID_SCREEN()", "IDSCREEN"},       {"ID_SO()", "IDSO"},               {"ID_PPI()", "IDPPI"},
    {"ID_VERBROWSER()", "IDVERBROWSER"}, {"ID_VERSO()", "IDVERSO"},       {"VERSION()", "IDVERSION"},
    {"USUARIO()", "IDUSUARIO"},        {"ID_IMEI()", "IDIMEI"},
};

void TFormPropsPelda::CargarDesdeEstudio()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // 1, 2
    EditNom->setText(e->sNomEst);
    EditLongX->setText(QString::number(e->longX));
    EditLongY->setText(QString::number(e->LongY));
    {
        const QSignalBlocker b(ComboTipoTINormal);
        Llenar(ComboTipoTINormal, {1, 2, 3, 4});
    }
    Llenar(ComboTipoTIValoracion, {3});
    CmbMetodoTIValoracion->clear();
    CmbMetodoTIValoracion->addItems({Tr("Cuadro de texto"), Tr("Slider")});
    {
        const QSignalBlocker b(ComboTipoTITexto);
        Llenar(ComboTipoTITexto, {5, 6, 7});
    }
    fPintarArbol = false;

    // 3: the total height
    const int h = e->idEncabezado ? e->idEncabezado->LongY : 0;
    const int f = e->idPie ? e->idPie->LongY : 0;
    if (!e->idEncabezado && !e->idPie) {
        ltamtotal->setText(Tr("(<b>tamaño total</b>, encabezado y pie no definido)"));
    } else {
        QString s = Tr("cuerpo. <b>Total: ") + QString::number(e->LongY + h + f) + QStringLiteral("</b> = ") +
                    QString::number(e->LongY);
        if (h > 0) s += QStringLiteral("+ ") + QString::number(h) + QStringLiteral(" (") + Tr("Encabezado") + QStringLiteral(")");
        if (f > 0) s += QStringLiteral("+ ") + QString::number(f) + QStringLiteral(" (") + Tr("Pie") + QStringLiteral(")");
        ltamtotal->setText(s);
    }

    // 4, 5
    CheckSepPag->setChecked(e->fSepPag);
    Chkrutas->setChecked(e->fRutas);
    chkenviomail->setChecked(e->fEnvioMails);
    EditCodEst->setText(e->sCodigo);
    LabelVersion->setText(Tr("Versión ") +
                          (e->ListVersiones.IsEmpty() ? QString() : QString::number(e->ListVersiones.Last()->version)));
    ShapePreguntaInactiva->SetColor(e->ColorPreInac);
    ShapePreguntaActiva->SetColor(e->ColorPre);
    ShapeCampoActivo->SetColor(e->ColorCmp);
    chTransColorCampo->setChecked(e->fColorCmpTrans);
    ChkImprescindibleCampo->setChecked(e->fImprescindibleCampo);
    chTransColorFondo->setChecked(e->fColorFondoTrans);

    // 6: the background
    for (QRadioButton* r : {rbcolor, rbfondo, rbclasefondo}) r->setAutoExclusive(false);
    rbcolor->setChecked(false);
    rbfondo->setChecked(false);
    rbclasefondo->setChecked(false);
    btnFondo->setEnabled(false);
    btnEstiloPelda->setEnabled(false);
    if (!e->sFondoImagen.isEmpty()) {
        rbfondo->setChecked(true);
        btnFondo->setEnabled(true);
    } else {
        ColorFondo->SetColor(e->ColorFondo);
        rbcolor->setChecked(true);
    }
    (e->nNuevaPag == 1 ? rbNuevaSiguiente : rbNuevaFinal)->setChecked(true);
    EditEstiloPelda->clear();
    if (!e->sClaseFondo.isEmpty()) {
        rbcolor->setChecked(false);
        rbfondo->setChecked(false);
        rbclasefondo->setChecked(true);
        EditEstiloPelda->setText(e->sClaseFondo);
        btnEstiloPelda->setEnabled(true);
    }
    for (QRadioButton* r : {rbcolor, rbfondo, rbclasefondo}) r->setAutoExclusive(true);
    ColorFondo->setEnabled(rbcolor->isChecked());

    // 7: working copies of the styles
    ilEstilo.Clear();
    for (const auto& s : e->ListEstilos) {
        auto c = std::make_unique<TEstilo>(*s);
        c->CSS.clear();
        ilEstilo.Add(std::move(c));
    }

    // 8: templates of the program folder, without moving the current folder
    ComboPlant->clear();
    const QDir dir(gComun.sCarpetaPrograma);
    for (const char* sFiltro : {"*.dotx", "*.dot"})
        ComboPlant->addItems(dir.entryList({QLatin1String(sFiltro)}, QDir::Files, QDir::Name));
    ComboPlant->setCurrentIndex(-1);
    for (int i = 0; i < ComboPlant->count(); ++i)
        if (ComboPlant->itemText(i).compare(e->sPlantilla, Qt::CaseInsensitive) == 0) {
            ComboPlant->setCurrentIndex(i);
            break;
        }

    // 9, 10
    SpinPreg->setValue(e->nPorcent);
    eseparacion->setText(QString::number(e->nSeparacion));
    chAjustarAlto->setChecked(e->nAltoAuto == 1);
    CargarEstilos();

    // 11
    cbtamradiocheck->setCurrentIndex(e->nTamRadCheck < 1 || e->nTamRadCheck > 3 ? 0 : e->nTamRadCheck);
    EditEstiloCampo->setText(e->ClaseVar);
    editestiloradio->setText(e->ClaseRadio);
    editestilocheck->setText(e->ClaseCheck);
    editestiloboton->setText(e->ClaseBotones);
    editestiloslider->setText(e->ClaseSlider);
    const QString sPrimero = ilEstilo.IsEmpty() ? QString() : ilEstilo.First()->Nombre;
    EditEstiloTexto->setText(e->ClaseTexto.isEmpty() ? sPrimero : e->ClaseTexto);
    // Loaded also while hidden, so that Aceptar writes them back unchanged.
    const bool fImportar = !GroupEstilosImportar->isHidden();
    EditEstiloTextodo->setText(fImportar && e->ClaseTextodo.isEmpty() ? sPrimero : e->ClaseTextodo);
    EditEstiloTextodor->setText(fImportar && e->ClaseTextodor.isEmpty() ? sPrimero : e->ClaseTextodor);

    // 12
    gridEstilTab->SetCells(1, 0, Tr("Componente"));
    gridEstilTab->SetCells(2, 0, Tr("Estilo"));
    const char* const componentes[6] = {"Encabezado", "Pie", "Columnas", "Filas", "Variable", "Título Subtablas"};
    const QString clases[6] = {e->ClaseTIPre, e->ClaseTIPie, e->ClaseTICol, e->ClaseTIFil, e->ClaseTIVar, e->ClaseSubTICol};
    for (int r = 1; r <= 6; ++r) {
        gridEstilTab->SetCells(0, r, QString::number(r));
        gridEstilTab->SetCells(1, r, Tr(componentes[r - 1]));
        gridEstilTab->SetCells(2, r, clases[r - 1]);
    }

    // 13: item tables
    ColorInterlineado->SetColor(e->ColorInterlineado);
    EdtInterlineado->setValue(e->nInterlineado);
    ChkOscurecerInterlin->setChecked(e->fNoOscurecerInterlin);
    Elegir(ComboTipoTINormal, e->ntiponormal);
    LlenarMetodosNormal();
    Elegir(ComboTipoTIValoracion, e->ntipovaloracion);
    {
        const QSignalBlocker b(ComboTipoTITexto);
        Elegir(ComboTipoTITexto, e->ntipotexto);
    }
    ComboTipoTITextoChange();
    Elegir(CmbMetodoTINormal, e->nmetodonormal);
    Elegir(CmbMetodoTIValoracion, e->nmetodovaloracion);
    Chkmulti->setChecked(e->btextomulti);
    ChkmultiClick();
    if (e->btextomulti && ComboTipoTITexto->currentIndex() == 0) Spinmulti->setValue(e->nlineasmulti);
    EdtValIntroTINormal->setText(e->valintronormal);
    EdtnsTIValoracion->setText(e->nsvaloracion);
    EdtncTIValoracion->setText(e->ncvaloracion);
    EdtValIntroTIValoracion->setText(e->valintroval);
    EdtnsTITexto->setText(e->nstexto);
    EdtncTITexto->setText(e->nctexto);
    EdtValIntroTITexto->setText(e->valintrotexto);
    EdtnsTIReparto->setText(e->nsreparto);
    EdtncTIReparto->setText(e->ncreparto);
    EdtValIntroTIReparto->setText(e->valintrorep);
    EdtnsTIRanking->setText(e->nsranking);
    EdtncTIRanking->setText(e->ncranking);
    EdtValIntroTIRanking->setText(e->valintroran);
    ChkScroll->setChecked(e->nscroll);
    Elegir(ComboMayusculas, e->may);
    spPorcenTxtPreg->setText(QString::number(e->porencab));
    SpPorcenTxtPie->setText(QString::number(e->porpie));
    spPorcen->setText(QString::number(e->porfilas));
    spPorcenDerecha->setText(QString::number(e->porfilasdcha));
    SpinAnchoTab->setText(QString::number(e->ancho));
    ChkPlegado->setChecked(e->plegado);
    ChkHorizontalidad->setChecked(e->horiz);
    chksepararpreguntas->setChecked(e->separa);
    ChkRadBotones->setChecked(e->rad);
    ChkImprescindibleTabla->setChecked(e->fImprescindibleTabla);

    // 14
    Llenar(ComboCamp1, {1, 2, 3, 4, 5, 6, 7});
    Llenar(ComboCamp3, {1, 2, 3, 4, 5, 6, 7});
    Elegir(ComboCamp1, e->nTipCamp1);
    Elegir(ComboCamp3, e->nTipCamp3);
    const int posiciones[8] = {e->Camp1PosX, e->Camp1PosY, e->Camp1LongX, e->Camp1LongY,
                               e->Camp2PosX, e->Camp2PosY, e->Camp2LongX, e->Camp2LongY};
    QLineEdit* const edits[8] = {EdtPosXVar1, EdtPosYVar1, EdtLongXVar1, EdtLongYVar1,
                                 EdtPosXVar2, EdtPosYVar2, EdtLongXVar2, EdtLongYVar2};
    for (int i = 0; i < 8; ++i) edits[i]->setText(QString::number(posiciones[i]));

    // 15: display methods
    for (int t = 1; t <= 5; ++t) {
        Metodos(t).oscurecer->setChecked(e->NoOscureceDef[t] == 1);
        CargarMetodos(TTipoVar(t), e->MetodoDef[t], e->SubmetodoDef[t], e->BotonesDef[t] == 1);
    }

    // 16, 17: display. A stored value outside its list leaves the control as it was.
    Paginas->setCurrentIndex(0);
    cbRes->setCurrentIndex(0);
    const QString sVis = e->sVisEstilo;
    if (sVis == QLatin1String("ESTANDAR"))
        PulsarVisualizacion(btnestandard);
    else if (sVis == QLatin1String("MOBILE"))
        PulsarVisualizacion(btnMobile);
    else if (sVis == QLatin1String("RWD"))
        PulsarVisualizacion(btnRwd);
    cbRes->setCurrentIndex(e->nVisResolucion >= 0 && e->nVisResolucion <= 3 ? e->nVisResolucion : 0);
    cbResChange();
    if (e->nVisResolucion == 3) {
        EdtHorizontal->setText(QString::number(e->nHor));
        EdtVertical->setText(QString::number(e->nVer));
    }
    static const char* const pantallas[5] = {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"};
    for (int i = 0; i < 5; ++i)
        if (e->sEstiloPan == QLatin1String(pantallas[i])) cbEstiloPan->setCurrentIndex(i);
    if (e->sVisTransicion.isEmpty())
        cbTransicion->setCurrentIndex(0);
    else if (e->sVisTransicion == QLatin1String("SLIDE"))
        cbTransicion->setCurrentIndex(1);
    else if (e->sVisTransicion == QLatin1String("FADE"))
        cbTransicion->setCurrentIndex(2);
    cbAjustar->setCurrentIndex(2);
    chkAjustar->setChecked(e->fAjustar);
    ChkCentrar->setChecked(e->fCentrar);
    checkvissiempre->setChecked(e->fVisSelSiempre);
    chElimBarra->setChecked(e->fElimBarra);

    // 18: the default language
    nidiomadef = 0;
    sIdiomaDef.clear();
    for (const auto& i : e->ListIdiomas)
        if (i->fdefecto) {
            nidiomadef = i->nIdioma;
            sIdiomaDef = i->sDescripcion;
        }

    // 19 to 21
    CargarIncidencias();
    CargarObservaciones();
    nMaxObs = e->nMaxObs;
    CargarTextos();

    // 22: the CSS editor page
    EnviarCSS(QStringLiteral("limpiar();"));
    EnviarCSS(QStringLiteral("cargacss(\"") + EscapaCSS(SaltosABlancos(e->CSS)) + QStringLiteral("\")"));
    if (!e->CSSRWD.isEmpty()) {
        EnviarCSS(QStringLiteral("cargacssrwd(\"") + EscapaCSS(SaltosABlancos(e->CSSRWD)) + QStringLiteral("\")"));
        EnviarCSS(QStringLiteral("ocultadialogo();"));
    }
    CSS = e->CSS;
    CSSRWD = e->CSSRWD;
    fCSSComprobado = true;

    // 23
    memoexternos->setPlainText(LineasDelimitadas(e->sFichExtern).join(QLatin1Char('\n')));
    MemoProhibidas->setPlainText(LineasDelimitadas(e->sPalabrasProhibidas).join(QLatin1Char('\n')));
    if (e->sFichExtern.isEmpty()) memoexternos->clear();
    if (e->sPalabrasProhibidas.isEmpty()) MemoProhibidas->clear();

    // 24 to 26
    CargarCamposID();
    GroupEstilosImportar->setVisible(fClavesIA);
    EditNom->setFocus();
}
