/*
 * Fills the dialog that sets up a new study or duplicates the open one, and carries out the choice
 * when it is accepted. Aceptar gathers the controls into a TDatosAsisEst, lets FalloAsisEst judge
 * them and changes the study once the checks have passed. A new study is built from nothing, while
 * a plain duplicate keeps the open study and takes a new description and code. A duplicate without
 * pages sits between the two: its set-up is captured in copia, the study is replaced by a fresh
 * one and the capture is written back. That order matters, because the old study is released
 * halfway through.
 */
#include "dialogs/wizards/FRAsisEst.h"

#include "common/Config.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/VariablesSistema.h"
#include "languages/FRIdioma.h"
#include "languages/TablaISO.h"
#include "persistence/MediaArchivo.h"
#include "persistence/PendienteSecciones.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TextosAuto.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Study properties a duplicate without pages carries, in order.
#define PROPIEDADES_COPIA(X)                                                                                       \
    X(ColorFont) X(ColorPre) X(ColorCmp) X(ColorPreInac) X(ColorFondo) X(fColorFondoTrans) X(fColorCmpTrans)      \
    X(sPlantilla) X(sFondoImagen) X(nFondoSize) X(nFondoWidth) X(nFondoHeight) X(nFondoPosition) X(nFondoRepeat)  \
    X(sVisEstilo) X(sVisTransicion) X(nVisResolucion) X(nHor) X(nVer) X(sEstiloPan) X(nAjustar) X(fAjustar)       \
    X(fCentrar) X(fVisSelSiempre) X(fElimBarra) X(nPorcent) X(nSeparacion) X(nAltoAuto) X(CSS) X(CSSRWD)          \
    X(sFichExtern) X(ColorInterlineado) X(nInterlineado) X(fNoOscurecerInterlin) X(ClaseVar) X(ClaseTexto)        \
    X(ClaseTIPre) X(ClaseTIFil) X(ClaseTICol) X(ClaseSubTICol) X(ClaseTIPie) X(nTipCamp1) X(nTipCamp3)            \
    X(Camp1PosX) X(Camp1PosY) X(Camp1LongX) X(Camp1LongY) X(Camp2PosX) X(Camp2PosY) X(Camp2LongX) X(Camp2LongY)

namespace {
// The variable types whose default method, submethod and NoOscurece setting go along with a
// duplicate. Capture and write-back both walk this list, so a type added here is carried in both
// directions; other types keep the defaults of the fresh study.
constexpr TTipoVar aTiposCopia[] = {tvCatNom, tvMul, tvNumMet, tvNumOrd, tvAlf};
// Text for the identification page. It names IDEND literally, so it has to change together with
// the variable name in PaginaIdentificacion.
const char* const sTextoID =
    "Si deseas incorporar variables de la tabla auxiliar que sean cargadas automáticamente y ocultas, inclúyelas "
    "entre la última variable de ID elegida y la variable IDEND. Estas variables se cargarán con el simple acceso "
    "del entrevistador/entrevistado.  <br><br>Esta página permanecerá oculta si no se añaden más variables "
    "visibles.";

// Accepts whole numbers from 0 to 2048 with blanks around them: " 700 " passes, while "2049",
// "-1", "70a" and an empty box fail. Aceptar trims and converts the same way later, so its
// conversion cannot fail once this has passed.
bool TamanoValido(const QString& s)
{
    bool ok = false;
    const int n = s.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 2048;
}

// One automatic text reduced to its id and its wording in a single language, held by value so that
// it outlives the study it came from.
struct TTextoAuto1 {
    int id;
    QString sTexto;
};

// Takes the wording of one language out of a list of automatic texts, in list order.
std::vector<TTextoAuto1> TextosIdioma(const TListaPropia<TTXTAuto>& l, int nIdioma)
{
    std::vector<TTextoAuto1> v;
    for (const auto& t : l) v.push_back({t->id, t->RetornaTxtAuto(nIdioma)});
    return v;
}

// The reverse of TextosIdioma: appends one new entry per text, filled in for nIdioma alone. It
// does not clear the list first, so entries already there remain.
void PonTextosIdioma(TListaPropia<TTXTAuto>& l, const std::vector<TTextoAuto1>& v, int nIdioma)
{
    for (const TTextoAuto1& t : v) {
        auto n = std::make_unique<TTXTAuto>();
        n->id = t.id;
        n->GuardaTxtAuto(nIdioma, t.sTexto);
        l.Add(std::move(n));
    }
}
}   // namespace

// Set-up of the old study while it is being replaced. Everything is held by value or owned here,
// since pointers into the old study would dangle after LiberaEstudio.
struct TFormAsisEst::TCopia {
// Each property takes its type from the TEstudioQue member of the same name, so adding a name to
// PROPIEDADES_COPIA is enough to declare, capture and write it back.
#define DECLARA(p) decltype(TEstudioQue::p) p{};
    PROPIEDADES_COPIA(DECLARA)
#undef DECLARA
    TPorTipoVar MetodoDef{}, SubmetodoDef{}, NoOscureceDef{};
    int nTamRadCheck = 0;
    bool fRutas = false;
    std::vector<TEstilo> ListaEstilos;
    std::vector<std::unique_ptr<TVariablesID>> ilVarsID;
    boost::json::object JSonDoc1;
    // Language 1 of the old study.
    QString sDescripcion, sIdiomaAuto, sISO;
    std::vector<TTextoAuto1> TextosAuto, PagAuto;
};

// The order of the checks decides which single warning the user sees. Nothing is changed here, so
// Aceptar can stop on any result other than nullopt.
std::optional<QString> FalloAsisEst(const TDatosAsisEst& d)
{
    // The limit counts UTF-8 bytes, not characters: 30 letters "ñ" take 60 bytes and are refused,
    // although the edit box lets 50 characters in.
    if (d.sNom.toUtf8().size() > 50) return Tr("El número de caracteres del nombre es superior al permitido");
    if (!TamanoValido(d.sTamX) || !TamanoValido(d.sTamY)) return Tr("Tamaño incorrecto");
    if (!ComprobarCodigoCuestionario(d.sCod)) return QString();
    const QString sCod = d.sCod.trimmed();
    if (d.fGrupoIdiomaAuto && d.nIdiomaAuto < 0) return Tr("Especifique el idioma.");
    if (d.fGrupoIdioma && d.sIdioma.isEmpty()) return Tr("Especifique el idioma.");
    const QString sMal = BuscarCaracterNoValido(d.sNom);
    if (!sMal.isEmpty())
        return Tr("El carácter \" %s \", utilizado en el nombre del estudio, no es válido").replace(QStringLiteral("%s"), sMal);
    // Both fields must differ from the open study; changing just one is still refused. The code is
    // compared after trimming, so adding a blank to "ABC" does not count as a change.
    if (d.fCopia && (d.sNom == d.sNomEst || sCod == d.sCodigo))
        return Tr("El código y la descripción del estudio tienen que haber sido modificados");
    return std::nullopt;
}

bool ExisteDirectorio(const QString& sRuta)
{
    // canonicalFilePath resolves links and gives an empty path when the target does not exist, so
    // a broken link ends up as false.
    return QFileInfo(QFileInfo(sRuta).canonicalFilePath()).isDir();
}

bool CreaDirectorios(const QString& sRuta)
{
    // mkpath also succeeds when the folder is already there, so true means that it exists now, not
    // that it was created by this call.
    return !sRuta.isEmpty() && QDir().mkpath(sRuta);
}

// Builds the controls and connections; the values that depend on sTipo wait for FormShow, because
// the caller sets sTipo after construction.
TFormAsisEst::TFormAsisEst(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormAsisEst"));
    setWindowTitle(Tr("Asistente de creación de estudios"));
    // Codes and displayed entries are two parallel lists: PrimerIdioma uses the position chosen in
    // CmbIso to index slISO, so both must keep the same order and CmbIso must not be sorted.
    slISO = CodigosISO();
    slISOIdioma = EntradasISO();
    auto nombrar = [](QWidget* w, const char* s) {
        w->setObjectName(QString::fromLatin1(s));
        return w;
    };
    auto* capa = new QVBoxLayout(this);
    auto* datos = new QFormLayout();
    EditNom = new QLineEdit(this);
    nombrar(EditNom, "EditNom");
    EditNom->setMaxLength(50);
    EditCod = new QLineEdit(this);
    nombrar(EditCod, "EditCod");
    EditCod->setMaxLength(20);
    // Turns typing into upper case. setText would leave the cursor at the end, hence the saved
    // position; textEdited is not emitted by setText, so the handler does not call itself.
    connect(EditCod, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int p = EditCod->cursorPosition();
        EditCod->setText(s.toUpper());
        EditCod->setCursorPosition(p);
    });
    datos->addRow(new QLabel(Tr("Descripción del estudio"), this), EditNom);
    datos->addRow(new QLabel(Tr("Código identificador del estudio (carpeta)"), this), EditCod);
    capa->addLayout(datos);

    GroupBox1 = new QGroupBox(Tr("Idioma textos automáticos"), this);
    nombrar(GroupBox1, "GroupBox1");
    auto* c1 = new QHBoxLayout(GroupBox1);
    CmbIdioma = new QComboBox(GroupBox1);
    nombrar(CmbIdioma, "CmbIdioma");
    CmbIdioma->setToolTip(Tr("Seleccionar idioma"));
    c1->addWidget(CmbIdioma);
    capa->addWidget(GroupBox1);

    GroupBox4 = new QGroupBox(this);
    nombrar(GroupBox4, "GroupBox4");
    auto* c4 = new QFormLayout(GroupBox4);
    EditIdioma = new QLineEdit(GroupBox4);
    nombrar(EditIdioma, "EditIdioma");
    CmbIso = new QComboBox(GroupBox4);
    nombrar(CmbIso, "CmbIso");
    CmbIso->addItems(slISOIdioma);
    CmbIso->setCurrentIndex(-1);
    c4->addRow(new QLabel(Tr("Idioma:"), GroupBox4), EditIdioma);
    c4->addRow(new QLabel(Tr("Idioma ISO"), GroupBox4), CmbIso);
    capa->addWidget(GroupBox4);

    GroupBoxTam = new QGroupBox(this);
    nombrar(GroupBoxTam, "GroupBoxTam");
    auto* ct = new QFormLayout(GroupBoxTam);
    EditTamX = new QLineEdit(GroupBoxTam);
    nombrar(EditTamX, "EditTamX");
    EditTamY = new QLineEdit(GroupBoxTam);
    nombrar(EditTamY, "EditTamY");
    auto fila = [&](QLineEdit* e) {
        auto* h = new QHBoxLayout();
        h->addWidget(e);
        h->addWidget(new QLabel(Tr(" en píxels"), GroupBoxTam));
        return h;
    };
    ct->addRow(new QLabel(Tr("Tamaño ancho"), GroupBoxTam), fila(EditTamX));
    ct->addRow(new QLabel(Tr("Tamaño alto"), GroupBoxTam), fila(EditTamY));
    capa->addWidget(GroupBoxTam);

    Paneleliminar = new QWidget(this);
    nombrar(Paneleliminar, "Paneleliminar");
    auto* cp = new QHBoxLayout(Paneleliminar);
    cp->setContentsMargins(0, 0, 0, 0);
    CheckEliminar = new QCheckBox(Tr("Eliminar páginas del estudio"), Paneleliminar);
    nombrar(CheckEliminar, "CheckEliminar");
    cp->addWidget(CheckEliminar);
    capa->addWidget(Paneleliminar);
    // Stays hidden unless FormShow finds a study to duplicate.
    Paneleliminar->hide();

    auto* botones = new QHBoxLayout();
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    nombrar(btnAyuda, "btnAyuda");
    botones->addWidget(btnAyuda);
    botones->addStretch();
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    nombrar(btnAceptar, "btnAceptar");
    btnAceptar->setDefault(true);
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    nombrar(btnCancelar, "btnCancelar");
    botones->addWidget(btnAceptar);
    botones->addWidget(btnCancelar);
    capa->addLayout(botones);
    auto* ACAyuda = new QAction(this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(Qt::Key_F1);
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10110); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10110); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormAsisEst::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormAsisEst::~TFormAsisEst() = default;

// An exact comparison: any other text in sTipo, including an empty one, means a new study. Set
// sTipo before the first show or Aceptar, as the controls are filled just once.
bool TFormAsisEst::fCopia() const { return sTipo == QLatin1String("copia"); }

void TFormAsisEst::showEvent(QShowEvent* ev)
{
    Preparar();
    QDialog::showEvent(ev);
}

// Lets Aceptar work on a dialog that was never shown, and keeps a second show from overwriting
// what the user has typed.
void TFormAsisEst::Preparar()
{
    if (!fPreparado) FormShow();
}

void TFormAsisEst::FormShow()
{
    fPreparado = true;
    TEstudioQue* e = DameEstudio();
    EditNom->setText(Tr("Sin título"));
    // Asking for a copy with no study open falls back to the sizes of a new study, and Aceptar
    // then treats it as one.
    if (fCopia() && e) {
        EditTamX->setText(QString::number(e->longX));
        EditTamY->setText(QString::number(e->LongY));
    } else {
        const json::object doc = LeerDocumentoConfig();
        const json::object* cu = JObjeto(doc, "cuestionario");
        // A missing key takes the default size as well.
        auto tam = [cu](std::string_view k, const char* sDef) {
            const json::value* v = cu ? cu->if_contains(k) : nullptr;
            const QString s = v ? JValorComoTexto(*v) : QString();
            return s.isEmpty() ? QString::fromLatin1(sDef) : s;
        };
        EditTamX->setText(tam("longx", "700"));
        EditTamY->setText(tam("longy", "525"));
    }
    // Fills the combo and ilIdiomas side by side; Aceptar later finds the texts file by using the
    // combo's position as index into ilIdiomas.
    LlenarIdiomasTextosAuto(CmbIdioma, ilIdiomas, windowTitle());
    CmbIdioma->setCurrentIndex(-1);
    if (!fCopia()) {
        Paneleliminar->hide();
    } else if (e) {
        setWindowTitle(Tr("Duplicar estudio"));
        EditNom->setText(e->sNomEst);
        EditCod->setText(e->sCodigo);
        if (e->ListIdiomas.Count() > 0) {
            const TIdiomas* l = e->ListIdiomas[0];
            EditIdioma->setText(l->sDescripcion);
            // The language name is matched without regard to case. If no item matches, the combo
            // stays at -1, which later makes PrimerIdioma reuse the study's own automatic texts.
            for (int i = 0; i < CmbIdioma->count(); ++i)
                if (CmbIdioma->itemText(i).compare(l->sIdiomaAuto, Qt::CaseInsensitive) == 0) {
                    CmbIdioma->setCurrentIndex(i);
                    break;
                }
            CmbIso->setCurrentIndex(PosicionISO(l->sISO));
        }
        Paneleliminar->show();
        // The hidden groups still matter: their values, filled in above, are read by Aceptar and
        // PrimerIdioma just as if the user had typed them.
        GroupBox1->hide();
        GroupBox4->hide();
        GroupBoxTam->hide();
    }
    adjustSize();
}

void TFormAsisEst::btnAceptarClick()
{
    if (Aceptar()) accept();
}

// Three paths share this code: a new study, a duplicate that keeps its pages (fNuevo false, so
// just description, code and size are written to the open study) and a duplicate without pages,
// which is captured, rebuilt and written back.
bool TFormAsisEst::Aceptar()
{
    Preparar();
    TEstudioQue* e = DameEstudio();
    const bool fDup = fCopia() && e;
    TDatosAsisEst d;
    d.sNom = EditNom->text();
    d.sCod = EditCod->text();
    d.sTamX = EditTamX->text();
    d.sTamY = EditTamY->text();
    // The language checks are switched off for a duplicate, whose language groups are hidden and
    // could not be corrected by the user.
    d.fGrupoIdiomaAuto = !fDup;
    d.nIdiomaAuto = CmbIdioma->currentIndex();
    d.fGrupoIdioma = !fDup;
    d.sIdioma = EditIdioma->text();
    d.fCopia = fDup;
    if (fDup) {
        d.sNomEst = e->sNomEst;
        d.sCodigo = e->sCodigo;
    }
    if (const std::optional<QString> f = FalloAsisEst(d)) {
        // An empty text means that the code check has already warned, so a second message is
        // avoided.
        if (!f->isEmpty()) MostrarMensajeAviso(*f, windowTitle());
        return false;
    }
    const bool fNuevo = !fDup || CheckEliminar->isChecked();
    const int nItem = CmbIdioma->currentIndex();
    // -1 stands for no texts file, which can happen just for a duplicate, since a new study
    // without a chosen language was refused above.
    const int nFuente = nItem >= 0 ? ilIdiomas[nItem] : -1;
    // The chosen texts file must be readable before anything changes.
    if (fNuevo && nFuente >= 0) {
        try {
            // The result is dropped: this read is a trial whose exception still leaves the open
            // study untouched. The actual loading happens in PrimerIdioma, after the old study is
            // gone.
            LeerArchivoTextosAuto(nFuente);
        } catch (const std::exception& ex) {
            MostrarMensajeAviso(QString::fromUtf8(ex.what()), windowTitle());
            return false;
        }
    }
    const QString sCod = EditCod->text().trimmed();
    // Must come before NuevoEstudioAsis, which releases the study being captured.
    if (fDup && CheckEliminar->isChecked()) copiapropiedades();
    if (fNuevo) NuevoEstudioAsis();
    // Fetched again because NuevoEstudioAsis has released the study the earlier pointer referred
    // to.
    e = DameEstudio();
    e->sNomEst = EditNom->text();
    e->sCodigo = sCod;
    if (fNuevo) PrimerIdioma(nFuente);
    if (TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("ESTUDIO"))))
        v->GuardaTexExt(gEdicion.nIdiomaEdicion, e->sNomEst);
    // A duplicate without pages gets its identification page from Pegapropiedades instead, once
    // the old list of identification variables is back in place.
    if (!fDup) PaginaIdentificacion();
    e->longX = EditTamX->text().trimmed().toInt();
    e->LongY = EditTamY->text().trimmed().toInt();
    // Comes after PrimerIdioma, which still needs copia; this call ends by releasing it. The page
    // size set just above survives, as it is not among the copied properties.
    if (fDup && CheckEliminar->isChecked()) Pegapropiedades();
    e->fModificado = true;
    return true;
}

// Replaces the current study, so pointers to the old one are invalid afterwards. The page added
// here is page 1, where PaginaIdentificacion puts its question.
void TFormAsisEst::NuevoEstudioAsis()
{
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    LiberaRegistros();
    CreaRegistros();
    CreaVariablesSistema();
    // The fresh study has language 1 only.
    gEdicion.nIdiomaEdicion = 1;
}

// Sets up the first language of the fresh study: name, ISO code, the code of the IDIOMA variable
// and the automatic texts. These come from the file nFuente or, when it is -1, from the capture.
void TFormAsisEst::PrimerIdioma(int nFuente)
{
    TEstudioQue* e = DameEstudio();
    TIdiomas* l = e->ListIdiomas[0];
    l->sDescripcion = EditIdioma->text();
    // A duplicate whose automatic-texts language is in no file keeps it.
    l->sIdiomaAuto = copia && nFuente < 0 ? copia->sIdiomaAuto : CmbIdioma->currentText();
    if (CmbIso->currentIndex() >= 0 && CmbIso->currentIndex() < slISO.size()) l->sISO = slISO[CmbIso->currentIndex()];
    const int nVar = BuscaVariable(QStringLiteral("IDIOMA"));
    if (nVar >= 0) {
        while (NumCodigos(nVar) > 0) BorraCodigo(nVar, 0);
        NuevoCodigo(nVar, l->sDescripcion, QString::number(l->nIdioma));
    }
    if (nFuente >= 0) {
        CargarTextosAutoIdioma(l->nIdioma, l->sIdiomaAuto, true, nFuente);
    } else if (copia) {
        // The old language took texts from no file we have: its own go along.
        PonTextosIdioma(e->ilTextosAuto, copia->TextosAuto, l->nIdioma);
        PonTextosIdioma(e->ilPagAuto, copia->PagAuto, l->nIdioma);
    }
}

// Creates a hidden variable on page 1 for each active identification field, then an explanatory
// text and the IDEND button. Fields whose name cannot be used are skipped and reported together in
// one warning.
void TFormAsisEst::PaginaIdentificacion()
{
    TEstudioQue* e = DameEstudio();
    // Creates the question at first need, so a study without usable fields does not get one.
    // Repeated calls do nothing once page 1 has a question.
    auto pregunta = [e] {
        if (NumPreguntas(1) == 0) NuevaPregunta(1, QStringLiteral("Pregunta ") + QString::number(e->nPre + 1));
    };
    QStringList slOmitidos;
    int nCreados = 0;
    for (const auto& id : e->ilVarsID) {
        if (!id->factiva) continue;
        const QString sNom = id->sVariable.trimmed();
        // IDEND is refused because it is created below. The last test also catches repeats within
        // the list: with two fields of the same name, the first is created and the second is found
        // by BuscaVariable and skipped.
        if (!EsNombreValido(sNom) || EsPalabraReservada(sNom) || SlotVariableSistema(MayusculasAscii(sNom)) >= 0
            || MismoNombre(sNom, QStringLiteral("IDEND")) || BuscaVariable(sNom) >= 0) {
            slOmitidos << (sNom.isEmpty() ? QStringLiteral("\"\"") : sNom);
            continue;
        }
        pregunta();
        const int n = NuevaVariable(sNom, tvAlf, true);
        TVariableQue* v = DameVariable(n);
        if (!v) {
            slOmitidos << sNom;
            continue;
        }
        AnyadeVariablePreg(1, 1, n);
        v = DameVariable(n);
        v->nLon1 = 50;
        v->nTamCamGra = 50;
        v->fNecesarea = true;
        v->fOculta = true;
        v->fVarID = true;
        v->fRecalcular = false;
        NuevoValDef(n, id->funcion, QStringLiteral("TRUE"), QStringLiteral("var"));
        ++nCreados;
    }
    if (!slOmitidos.isEmpty())
        MostrarMensajeAviso(Tr("Campos de identificación no creados (nombre vacío, no válido, reservado o repetido):")
                                + QStringLiteral(" ") + slOmitidos.join(QStringLiteral(", ")),
                            windowTitle());
    // Without identification variables there is nothing to finish, so neither the text nor IDEND
    // is added.
    if (nCreados == 0) return;
    pregunta();
    NuevoTexto(1, 1, QStringLiteral("Texto ") + QString::number(e->nTex + 1));
    // Positions count from 1, so the number of texts is also the position of the one just added.
    if (TTexto* t = DameTexto(1, 1, NumTextos(1, 1))) {
        t->GuardaTexto(gEdicion.nIdiomaEdicion, QString::fromUtf8(sTextoID));
        // Uses the first style of the study, or -1 when there is none. For a duplicate this is a
        // restored style, because Pegapropiedades puts the styles back before it calls this
        // method.
        t->nEstilo = e->ListEstilos.Count() > 0 ? e->ListEstilos[0]->ID : -1;
        t->PosX = 5;
        t->PosY = 5;
        t->LongX = 90;
        t->LongY = 35;
    }
    // Created after the identification variables so that it closes the question; the page text
    // tells the user to insert further variables before it.
    const int n = NuevaVariable(QStringLiteral("IDEND"), tvCatNom, true);
    if (!DameVariable(n)) return;
    AnyadeVariablePreg(1, 1, n);
    TVariableQue* v = DameVariable(n);
    v->nLon1 = 1;
    v->nTamCamGra = 1;
    v->fNecesarea = true;
    v->fBotones = true;
    v->Metodo = 1;
    v->SubMetodo = 0;
    v->PosX = 60;
    v->PosY = 60;
    v->LongX = 30;
    v->LongY = 20;
    v->fVarID = true;
    v->fRecalcular = false;
    NuevoCodigo(n, QStringLiteral("<i class=\"fa fa-chevron-circle-right fa-3x\"></i>"), QStringLiteral("1"));
    NuevoValDef(n, QStringLiteral("VALOR(1)"), QStringLiteral("TRUE"), QStringLiteral("var"));
}

// Captures the set-up of the open study into a new copia, replacing an earlier capture. Pages,
// questions and ordinary variables are not taken.
void TFormAsisEst::copiapropiedades()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    copia = std::make_unique<TCopia>();
    TCopia& c = *copia;
#define COPIA(p) c.p = e->p;
    PROPIEDADES_COPIA(COPIA)
#undef COPIA
    for (TTipoVar t : aTiposCopia) {
        c.MetodoDef[t] = e->MetodoDef[t];
        c.SubmetodoDef[t] = e->SubmetodoDef[t];
        c.NoOscureceDef[t] = e->NoOscureceDef[t];
    }
    c.nTamRadCheck = e->nTamRadCheck;
    c.fRutas = e->fRutas;
    for (const auto& s : e->ListEstilos) c.ListaEstilos.push_back(*s);
    // Each entry is cloned, since the originals belong to the study that is about to be released.
    for (const auto& id : e->ilVarsID) c.ilVarsID.push_back(std::make_unique<TVariablesID>(*id));
    // Just the first language goes along, matching the fresh study, which has a single one.
    if (e->ListIdiomas.Count() > 0) {
        const TIdiomas* l = e->ListIdiomas[0];
        c.sDescripcion = l->sDescripcion;
        c.sIdiomaAuto = l->sIdiomaAuto;
        c.sISO = l->sISO;
        c.TextosAuto = TextosIdioma(e->ilTextosAuto, l->nIdioma);
        c.PagAuto = TextosIdioma(e->ilPagAuto, l->nIdioma);
    }
    // Header and footer in the study file's own form (their images copied from the old folder).
    GuardarSeccionesEncabezadoPie(*e, c.JSonDoc1);
}

// Writes the capture into the fresh study and then discards it, so a second call does nothing.
void TFormAsisEst::Pegapropiedades()
{
    TEstudioQue* e = DameEstudio();
    if (!e || !copia) return;
    TCopia& c = *copia;
#define PEGA(p) e->p = c.p;
    PROPIEDADES_COPIA(PEGA)
#undef PEGA
    for (TTipoVar t : aTiposCopia) {
        e->MetodoDef[t] = c.MetodoDef[t];
        e->SubmetodoDef[t] = c.SubmetodoDef[t];
        e->NoOscureceDef[t] = c.NoOscureceDef[t];
    }
    e->nTamRadCheck = c.nTamRadCheck;
    e->fRutas = c.fRutas;
    // The fresh study's own styles are removed first; otherwise they would stand ahead of the
    // copied ones and the first style would be the wrong one.
    e->ListEstilos.Clear();
    for (const TEstilo& s : c.ListaEstilos) e->ListEstilos.Add(std::make_unique<TEstilo>(s));
    e->ilVarsID.Clear();
    // Ownership passes to the study, leaving null pointers behind in the capture, which is why its
    // list is cleared next.
    for (auto& id : c.ilVarsID) e->ilVarsID.Add(std::move(id));
    c.ilVarsID.clear();
    // Needs the identification variables and styles restored above: it reads the first list and
    // takes the text style from the second.
    PaginaIdentificacion();
    CargarSeccionEncabezado(*e, c.JSonDoc1);
    CargarSeccionPie(*e, c.JSonDoc1);
    copia.reset();
}
