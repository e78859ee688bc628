/*
 * Adds a language to the open questionnaire or edits one. FormShow turns the values set by the
 * caller into combo positions and runs once; Aceptar then checks the input and goes on to
 * Modificar or Anyadir, which work directly on the study's list. CmbIdiomas and ilIdiomas run in
 * parallel: the entry at the same index tells which file an automatic text language comes from. A
 * language can become the default only if Textosidiomadef, built on the completeness checks at the
 * top, finds no gap in its texts.
 */
#include "languages/FRIdioma.h"

#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "languages/TablaISO.h"
#include "model/TEstudioQue.h"
#include "model/TTXT.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TextosAuto.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString sCaptionIdiomas() { return Tr("Idiomas del cuestionario"); }

// A text of blanks alone counts as missing.
bool Falta(const QString& s) { return s.trimmed().isEmpty(); }

// A reference counts only if it has some text stored; one with an empty list does not block the
// language.
bool TextoCompleto(const TTexto& t, int n)
{
    if (Falta(t.RetornaTexto(n))) return false;
    for (const auto& r : t.ilReferencias)
        if (!r->ilRefer.IsEmpty() && Falta(r->RetornaRefer(n))) return false;
    return true;
}

bool CampoCompleto(const TVariableQue& v, int n)
{
    // Codigos is a pointer and may be null, in which case the field has no codes to check.
    if (v.Codigos)
        for (const auto& c : *v.Codigos)
            if (Falta(c->RetornaCodigo(n))) return false;
    for (const auto& c : v.Controles)
        if (Falta(c->RetornaControl(n))) return false;
    // Default values with nothing stored are skipped, as is the help text below; once something is
    // stored, language n must have its text too.
    for (const auto& d : v.ValDefs)
        if (!d->ilValDef.IsEmpty() && Falta(d->RetornaValdef(n))) return false;
    // Only these properties are checked for each language; any other property may lack a text
    // without making the field incomplete.
    for (const auto& f : v.Flash) {
        const QString& sProp = f->sPropiedad;
        const bool fPorIdioma = sProp == u"texto_min" || sProp == u"texto_max" || sProp == u"texto_check" ||
                                sProp.startsWith(QLatin1String("textos"));
        if (fPorIdioma && Falta(f->RetornaProp(n))) return false;
    }
    if (!v.ilAyuda.IsEmpty() && Falta(v.RetornaAyuda(n))) return false;
    return true;
}

// The question text, every subtable's code texts and every row's left text.
bool TablaCompleta(const TTablaitems& t, int n)
{
    if (Falta(t.RetornaTextoPreg(n))) return false;
    for (const auto& sub : t.ilSubtablas)
        for (const auto& c : sub->Codigos)
            if (Falta(c->RetornaCodigoTI(n))) return false;
    for (const auto& f : t.ilTextos)
        if (Falta(f->RetornaTextoTI(n))) return false;
    return true;
}

bool PreguntaCompleta(const TPregunta& q, int n)
{
    // Component indices start at 1 and the lists at 0. A component whose text or field is not
    // found is passed over, and so are fields with nCuadro other than -1 and components of other
    // types.
    for (const auto& c : q.ListCompo) {
        if (c->Tipo == Tctexto) {
            const TTexto* t = q.ListText.Dame(c->nIndice - 1);
            if (t && !TextoCompleto(*t, n)) return false;
        } else if (c->Tipo == TcVariable) {
            const TVariableQue* v = c->nIndice >= 1 && c->nIndice <= q.ListVar.Count() ? q.ListVar[c->nIndice - 1] : nullptr;
            if (v && v->nCuadro == -1 && !CampoCompleto(*v, n)) return false;
        }
    }
    return true;
}
}   // namespace

void LlenarIdiomasTextosAuto(QComboBox* cmb, TIntegerList& ilFuentes, const QString& sCaption)
{
    // Both lists are emptied and then filled together, one source per item, because callers look
    // up ilFuentes by the combo's index.
    cmb->clear();
    ilFuentes.Clear();
    QStringList slFallos;
    for (int nFuente : {nTextosBase, nTextosUsuario}) {
        // The user's file is optional, so its absence is no failure and gives no warning.
        if (nFuente == nTextosUsuario && !QFileInfo::exists(RutaTextosAuto(nFuente))) continue;
        try {
            // Each file has its own try block: a failure in one still lets the other be read, and
            // a single message at the end names all that failed.
            const json::object doc = LeerArchivoTextosAuto(nFuente);
            if (const json::array* a = JArray(doc, "idiomas"))
                for (const json::value& v : *a)
                    if (const json::object* o = v.if_object()) {
                        cmb->addItem(JLeeTexto(*o, "des"));
                        ilFuentes.Add(nFuente);
                    }
        } catch (const std::exception&) {
            slFallos << RutaTextosAuto(nFuente);
        }
    }
    if (!slFallos.isEmpty())
        MostrarMensajeAviso(Tr("No se han podido leer los idiomas de los textos automáticos:") + QStringLiteral("\r\n")
                                + slFallos.join(QStringLiteral("\r\n")),
                            sCaption);
}

int SiguienteNumeroIdioma()
{
    // Takes the highest number among both the codes of IDIOMA and the study's languages, so the
    // new one clashes with neither. Codes 1, 2 and 5 with languages 1 to 3 give 6; with none at
    // all the result is 1. Code values that are not whole numbers are ignored.
    int nMax = 0;
    const int nVar = BuscaVariable(QStringLiteral("IDIOMA"));
    for (int i = 0; nVar >= 0 && i < NumCodigos(nVar); ++i) {
        QString s;
        DameValorCodigo(nVar, i, s);
        bool ok = false;
        const int n = s.trimmed().toInt(&ok);
        if (ok) nMax = std::max(nMax, n);
    }
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& l : e->ListIdiomas) nMax = std::max(nMax, l->nIdioma);
    return nMax + 1;
}

TFormIdioma::TFormIdioma(QWidget* padre) : QDialog(padre)
{
    setObjectName(QStringLiteral("FormIdioma"));
    slISO = CodigosISO();
    slISOIdioma = EntradasISO();
    auto* capa = new QVBoxLayout(this);
    auto* f = new QFormLayout();
    Edtdescripcion = new QLineEdit(this);
    Edtdescripcion->setObjectName(QStringLiteral("Edtdescripcion"));
    Edtdescripcion->setMaxLength(50);
    auto siNo = [this](const char* s) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(s));
        c->addItems({Tr("No"), Tr("Sí")});
        c->setCurrentIndex(0);
        return c;
    };
    Cmbdefecto = siNo("Cmbdefecto");
    Cmbactivo = siNo("Cmbactivo");
    CmbIdiomas = new QComboBox(this);
    CmbIdiomas->setObjectName(QStringLiteral("CmbIdiomas"));
    CmbIso = new QComboBox(this);
    CmbIso->setObjectName(QStringLiteral("CmbIso"));
    CmbIso->setEditable(true);
    CmbIso->addItems(slISOIdioma);
    CmbIso->setCurrentIndex(-1);
    f->addRow(new QLabel(Tr("Descripción:"), this), Edtdescripcion);
    f->addRow(new QLabel(Tr("Idioma por defecto:"), this), Cmbdefecto);
    f->addRow(new QLabel(Tr("Activo:"), this), Cmbactivo);
    f->addRow(new QLabel(Tr("Idioma textos autoadministrados:"), this), CmbIdiomas);
    f->addRow(new QLabel(Tr("Idioma ISO"), this), CmbIso);
    capa->addLayout(f);
    auto* b = new QHBoxLayout();
    btnAyuda = new QPushButton(Tr("Ayuda"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    b->addWidget(btnAyuda);
    b->addStretch();
    botoAcc = new QPushButton(Tr("&Aceptar"), this);
    botoAcc->setObjectName(QStringLiteral("botoAcc"));
    botoAcc->setDefault(true);
    botoCan = new QPushButton(Tr("&Cancelar"), this);
    botoCan->setObjectName(QStringLiteral("botoCan"));
    b->addWidget(botoAcc);
    b->addWidget(botoCan);
    capa->addLayout(b);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10184); });
    connect(botoAcc, &QPushButton::clicked, this, &TFormIdioma::botoAccClick);
    connect(botoCan, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields the caller sets, such as fEditando, sIdiomaAuto and sIso, must be in place before the
// first show, as FormShow reads them only then.
void TFormIdioma::showEvent(QShowEvent* ev)
{
    if (!fMostrado) FormShow();
    QDialog::showEvent(ev);
}

void TFormIdioma::FormShow()
{
    fMostrado = true;
    LlenarIdiomasTextosAuto(CmbIdiomas, ilIdiomas, sCaptionIdiomas());
    CmbIdiomas->addItem(Tr("Nuevo idioma"));
    // Source 2 marks the added entry, for which no texts are loaded. It must be added together
    // with the combo item to keep the indices equal.
    ilIdiomas.Add(2);
    // The default language cannot be unset here; that happens when another language is made the
    // default. A new language starts as not default, with the choice locked.
    if (fEditando && Cmbdefecto->currentIndex() == 1) Cmbdefecto->setEnabled(false);
    if (!fEditando) {
        Cmbdefecto->setCurrentIndex(0);
        Cmbdefecto->setEnabled(false);
    }
    // The whole text must match, including case. Without a match the index is -1, and Aceptar
    // refuses until an entry is chosen.
    CmbIdiomas->setCurrentIndex(CmbIdiomas->findText(sIdiomaAuto, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    CmbIso->setCurrentIndex(PosicionISO(sIso));
    fDefectoIni = Cmbdefecto->currentIndex() == 1;
}

void TFormIdioma::botoAccClick()
{
    if (Aceptar()) accept();
}

bool TFormIdioma::Aceptar()
{
    // Fills the combos when Aceptar is called without the dialog having been shown, since the
    // checks below need them.
    if (!fMostrado) FormShow();
    if (Edtdescripcion->text().isEmpty() || Cmbdefecto->currentIndex() < 0 || Cmbactivo->currentIndex() < 0
        || CmbIdiomas->currentIndex() < 0) {
        MostrarMensajeAviso(Tr("Error en la definición del Idioma."), sCaptionIdiomas());
        return false;
    }
    if (fEditando) {
        if (!Modificar()) return false;
    } else {
        Anyadir();
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return true;
}

// The ISO code of the combo: the entry chosen, or one whose text was typed.
static int PosicionIsoCombo(const QComboBox* c, const QStringList& slEntradas)
{
    // In an editable combo the index can stay on the old entry while other text is typed, so the
    // two are compared first. A text that is no entry gives -1.
    if (c->currentIndex() >= 0 && c->currentText() == slEntradas.value(c->currentIndex())) return c->currentIndex();
    return slEntradas.indexOf(c->currentText());
}

// All checks that can refuse come before the first write, so a false result leaves the language as
// it was. With no study, or no language numbered indexidioma, nothing is written and the result is
// true.
bool TFormIdioma::Modificar()
{
    TEstudioQue* e = DameEstudio();
    TIdiomas* l = nullptr;
    if (!e) return true;
    for (const auto& x : e->ListIdiomas)
        if (x->nIdioma == indexidioma) l = x.get();
    if (!l) return true;
    const bool fDefecto = Cmbdefecto->currentIndex() == 1;
    const bool fActivo = Cmbactivo->currentIndex() == 1;
    if (fDefecto != l->fdefecto) {
        // A result of -3 means complete. Otherwise the number names the first place with a gap: -1
        // the header, -2 the footer, and 4, for example, gives "Página 4. ".
        const int n = Textosidiomadef(l->nIdioma);
        if (n != -3) {
            const QString sPre = n == -1   ? Tr("Página : Encabezado. ")
                                 : n == -2 ? Tr("Página : Pie de página. ")
                                           : Tr("Página ") + QString::number(n) + QStringLiteral(". ");
            MostrarMensajeAviso(
                sPre + Tr("El idioma seleccionado no tiene definidos todos sus textos y no puede ser el idioma por defecto."),
                sCaptionIdiomas());
            return false;
        }
    }
    if (fDefecto && !fActivo) {
        MostrarMensajeAviso(Tr("El idioma por defecto no puede estar inactivo"), sCaptionIdiomas());
        return false;
    }
    l->sDescripcion = Edtdescripcion->text();
    l->fdefecto = fDefecto;
    l->factivo = fActivo;
    const int nItem = CmbIdiomas->currentIndex();
    // Texts are loaded only when the choice differs from the one the dialog opened with. A failed
    // load is reported, but the new name stays and the other changes are still made.
    if (sIdiomaAuto != CmbIdiomas->currentText()) {
        l->sIdiomaAuto = CmbIdiomas->currentText();
        if (ilIdiomas[nItem] != 2) {
            try {
                CargarTextosAutoIdioma(l->nIdioma, l->sIdiomaAuto, false, ilIdiomas[nItem]);
            } catch (const std::exception& ex) {
                MostrarMensajeAviso(QString::fromUtf8(ex.what()), sCaptionIdiomas());
            }
        }
    }
    // Keeps a single default: when this language has just become it, the mark is taken off the
    // previous one.
    if (fDefecto && !fDefectoIni)
        for (const auto& x : e->ListIdiomas)
            if (x.get() != l && x->fdefecto) {
                x->fdefecto = false;
                break;
            }
    const int p = PosicionIsoCombo(CmbIso, slISOIdioma);
    // slISO and slISOIdioma share their indices. If the typed text is no entry, the earlier code
    // is kept.
    if (p >= 0) l->sISO = slISO[p];
    return true;
}

void TFormIdioma::Anyadir()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The number has to be worked out before the language and its code are added, as both count
    // towards the maximum.
    const int nNum = SiguienteNumeroIdioma();
    // Texts are copied from the default language, or from language 1 if none is marked.
    int nDefecto = 1;
    for (const auto& x : e->ListIdiomas)
        if (x->fdefecto) nDefecto = x->nIdioma;
    auto l = std::make_unique<TIdiomas>();
    l->nIdioma = nNum;
    l->sDescripcion = Edtdescripcion->text();
    l->fdefecto = Cmbdefecto->currentIndex() == 1;
    l->factivo = Cmbactivo->currentIndex() == 1;
    l->sIdiomaAuto = CmbIdiomas->currentText();
    const int p = PosicionIsoCombo(CmbIso, slISOIdioma);
    if (p >= 0) l->sISO = slISO[p];
    // These copies are needed because l is empty after being moved into the list.
    const QString sDes = l->sDescripcion, sAuto = l->sIdiomaAuto;
    e->ListIdiomas.Add(std::move(l));
    const int nVar = BuscaVariable(QStringLiteral("IDIOMA"));
    if (nVar >= 0) NuevoCodigo(nVar, sDes, QString::number(nNum));
    // Gives the new language the default language's values as a start, first for the variables and
    // then for the item tables; empty ones are not copied.
    for (int i = 0; i < NumVariables(); ++i) {
        TVariableQue* v = DameVariable(i);
        if (!v) continue;
        for (const auto& d : v->ValDefs) {
            if (d->ilValDef.IsEmpty()) continue;
            const QString s = d->RetornaValdef(nDefecto);
            if (!s.isEmpty()) d->GuardaValdef(nNum, s);
        }
    }
    for (int i = 0; i < NumTablasItems(); ++i)
        if (TTablaitems* t = DameTablaItems(i))
            for (const auto& r : t->ListVarValdef)
                for (const auto& d : r->ValDefs) {
                    const QString s = d->RetornaValdef(nDefecto);
                    if (!s.isEmpty()) d->GuardaValdef(nNum, s);
                }
    // Does the same for the references in question texts, skipping those with nothing stored.
    for (const auto& pag : e->ListPag)
        for (const auto& q : pag->ListPreg)
            for (const auto& t : q->ListText)
                for (const auto& r : t->ilReferencias)
                    if (!r->ilRefer.IsEmpty()) GuardaTxt(r->ilRefer, nNum, r->RetornaRefer(nDefecto));
    const int nItem = CmbIdiomas->currentIndex();
    if (ilIdiomas[nItem] != 2) {
        try {
            CargarTextosAutoIdioma(nNum, sAuto, false, ilIdiomas[nItem]);
        } catch (const std::exception& ex) {
            MostrarMensajeAviso(QString::fromUtf8(ex.what()), sCaptionIdiomas());
        }
    } else {
        // With "Nuevo idioma" there is no file to load, so each automatic text gets an empty entry
        // under the new number.
        for (const auto& t : e->ilTextosAuto) t->GuardaTxtAuto(nNum, QString());
        for (const auto& t : e->ilPagAuto) t->GuardaTxtAuto(nNum, QString());
    }
}

// Stops at the first gap, looking at header and footer first and then at the pages in order, so
// the user learns of one place at a time.
int TFormIdioma::Textosidiomadef(int n) const
{
    for (int nTipo : {-1, -2}) {
        const TPregunta* q = DameEncabezadoPie(nTipo);
        if (!q) continue;
        for (const auto& t : q->ListText)
            if (!TextoCompleto(*t, n)) return nTipo;
    }
    // Pages and questions are numbered from 1. A question with Bloque 1 is checked through its
    // item table, the others through their components.
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int k = 1; k <= NumPreguntas(p); ++k) {
            const TPregunta* q = DamePregunta(p, k);
            if (!q) continue;
            if (q->Bloque == 1) {
                const TTablaitems* t = DameTablaItemsPreg(q);
                if (t && !TablaCompleta(*t, n)) return p;
            } else if (!PreguntaCompleta(*q, n)) {
                return p;
            }
        }
    return -3;
}
