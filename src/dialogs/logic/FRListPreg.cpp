/*
 * Edits the study's question groups, each a run of consecutive design positions. FormShow resets
 * the dialog from the study, ListBoxGruposClick loads one group, the arrow buttons change the run
 * from nIni to nFin, and btnCrearClick checks it and writes it to the study. gruposel tells the
 * modes apart: null means a new group, otherwise it is the saved group being updated. Positions
 * count from zero over all pages, while groups count from one in DameListPreg and from zero in
 * e->ListPreg. Saving and deleting both end by reloading through FormShow.
 */
#include "dialogs/logic/FRListPreg.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

constexpr int nIconoGrupo = 22;
constexpr int nIconoPregunta = 15;

// The questions of the study by design position.
std::vector<TPregunta*> PreguntasEnOrden()
{
    // Pages count from one, positions from zero across all of them: with three questions on page 1
    // and two on page 2, the first question of page 2 has position 3. The pages keep ownership of
    // the questions.
    std::vector<TPregunta*> r;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg) r.push_back(q.get());
    return r;
}

// Both ends belong to the run: 0-2 and 2-4 overlap, 0-2 and 3-4 do not.
bool Solapa(int a1, int b1, int a2, int b2) { return a1 <= b2 && a2 <= b1; }

// Role under which a list line carries its question's design position, since the row number
// differs from it once questions are left out.
const int nPosicion = Qt::UserRole + 1;

}   // namespace

// Ends with FormShow, which needs all the widgets in place. nGrp counts from one; a value out of
// range opens the dialog ready for a new group.
TFormListPreg::TFormListPreg(QWidget* padre, int nGrp) : QDialog(padre), nGrupo(nGrp)
{
    setObjectName(QStringLiteral("FormListPreg"));
    setWindowTitle(Tr("Agrupar preguntas"));
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));

    auto nombrar = [](QWidget* w, const char* s) { w->setObjectName(QString::fromLatin1(s)); };
    auto* lay = new QHBoxLayout(this);

    auto* gbGrupos = new QGroupBox(Tr("Grupos de preguntas"), this);
    nombrar(gbGrupos, "GroupBoxGrupos");
    auto* layGrupos = new QVBoxLayout(gbGrupos);
    ListBoxGrupos = new TImageListBox(gbGrupos);
    nombrar(ListBoxGrupos, "ListBoxGrupos");
    ListBoxGrupos->SetImageList(BolasNuevas);
    ListBoxGrupos->setMinimumSize(160, 220);
    layGrupos->addWidget(ListBoxGrupos);
    auto* layBotGrupos = new QHBoxLayout;
    btnNuevo = BotonIcono(gbGrupos, "btnNuevo", Tr("Nuevo grupo de preguntas"), QStyle::SP_FileIcon);
    btnBorrar = BotonIcono(gbGrupos, "btnBorrar", Tr("Borrar grupo de preguntas"), QStyle::SP_TrashIcon);
    layBotGrupos->addWidget(btnNuevo);
    layBotGrupos->addWidget(btnBorrar);
    layBotGrupos->addStretch();
    layGrupos->addLayout(layBotGrupos);
    lay->addWidget(gbGrupos);

    auto* layDer = new QVBoxLayout;
    auto* gbDef = new QGroupBox(Tr("Definición"), this);
    nombrar(gbDef, "GroupBoxDefinicion");
    auto* layDef = new QVBoxLayout(gbDef);
    auto* layListas = new QHBoxLayout;
    auto* layDisp = new QVBoxLayout;
    auto* labDisp = new QLabel(Tr("Preguntas disponibles"), gbDef);
    nombrar(labDisp, "LabelDisponibles");
    layDisp->addWidget(labDisp);
    ListBoxPreg = new TImageListBox(gbDef);
    nombrar(ListBoxPreg, "ListBoxPreg");
    ListBoxPreg->SetImageList(BolasNuevas);
    ListBoxPreg->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxPreg->setMinimumSize(160, 200);
    layDisp->addWidget(ListBoxPreg);
    layListas->addLayout(layDisp);
    auto* layFlechas = new QVBoxLayout;
    layFlechas->addStretch();
    btnAnadir = new QPushButton(QStringLiteral(">"), gbDef);
    nombrar(btnAnadir, "btnAnadir");
    btnEliminar = new QPushButton(QStringLiteral("<"), gbDef);
    nombrar(btnEliminar, "btnEliminar");
    for (QPushButton* b : {btnAnadir, btnEliminar}) {
        b->setFixedWidth(32);
        b->setAutoDefault(false);
        layFlechas->addWidget(b);
    }
    layFlechas->addStretch();
    layListas->addLayout(layFlechas);
    auto* layGrp = new QVBoxLayout;
    // Makes up for the label above the left list, so that the tops of both lists line up.
    layGrp->addSpacing(labDisp->sizeHint().height());
    ListBoxGrp = new TImageListBox(gbDef);
    nombrar(ListBoxGrp, "ListBoxGrp");
    ListBoxGrp->SetImageList(BolasNuevas);
    ListBoxGrp->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxGrp->setMinimumSize(160, 200);
    layGrp->addWidget(ListBoxGrp);
    layListas->addLayout(layGrp);
    layDef->addLayout(layListas);

    auto* gbProp = new QGroupBox(Tr("Propiedades del grupo "), gbDef);
    nombrar(gbProp, "GroupBoxPropiedades");
    auto* layProp = new QVBoxLayout(gbProp);
    auto* layNom = new QHBoxLayout;
    auto* labNom = new QLabel(Tr("Nombre"), gbProp);
    nombrar(labNom, "LabelNombre");
    EditNom = new QLineEdit(gbProp);
    nombrar(EditNom, "EditNom");
    layNom->addWidget(labNom);
    layNom->addWidget(EditNom, 1);
    layProp->addLayout(layNom);
    RadioMet = new QGroupBox(Tr("Método de gestión "), gbProp);
    nombrar(RadioMet, "RadioMet");
    auto* layMet = new QHBoxLayout(RadioMet);
    RadioRotatorio = new QRadioButton(Tr("Rotatorio"), RadioMet);
    nombrar(RadioRotatorio, "RadioRotatorio");
    RadioAleatorio = new QRadioButton(Tr("Aleatorio"), RadioMet);
    nombrar(RadioAleatorio, "RadioAleatorio");
    RadioRotatorio->setChecked(true);
    layMet->addWidget(RadioRotatorio);
    layMet->addWidget(RadioAleatorio);
    layProp->addWidget(RadioMet);
    auto contador = [&](const QString& sTexto, const char* sLab, const char* sSpin) {
        auto* l = new QHBoxLayout;
        auto* lab = new QLabel(sTexto, gbProp);
        nombrar(lab, sLab);
        auto* s = new QSpinBox(gbProp);
        nombrar(s, sSpin);
        // The range stays at zero until questions are loaded, so no count can be entered for an
        // empty group.
        s->setRange(0, 0);
        l->addWidget(lab, 1);
        l->addWidget(s);
        layProp->addLayout(l);
        return s;
    };
    SpinNumPreg = contador(Tr("Número preguntas a realizar"), "LabelNumPreg", "SpinNumPreg");
    SpinNumFijas = contador(Tr("Número preguntas fijas"), "LabelNumFijas", "SpinNumFijas");
    auto* layCrear = new QHBoxLayout;
    layCrear->addStretch();
    btnCrear = new QPushButton(Tr("&Crear grupo"), gbProp);
    nombrar(btnCrear, "btnCrear");
    btnCrear->setAutoDefault(false);
    // The caption changes to this text when a saved group is loaded, so room for it is reserved
    // now.
    btnCrear->setMinimumWidth(btnCrear->fontMetrics().horizontalAdvance(Tr("Actualizar")) + 24);
    layCrear->addWidget(btnCrear);
    layProp->addLayout(layCrear);
    layDef->addWidget(gbProp);
    layDer->addWidget(gbDef);

    // Sets btnAyuda and btnSalir, so it has to come before btnSalir is connected below.
    auto* layBot = BarraAyudaSalir(this, btnAyuda, btnSalir, [this] { btnAyudaClick(); });
    layDer->addLayout(layBot);
    lay->addLayout(layDer, 1);

    // itemClicked comes from mouse clicks only, so code that selects a row with setCurrentRow
    // calls ListBoxGruposClick itself when the group has to be loaded.
    connect(ListBoxGrupos, &QListWidget::itemClicked, this, [this] { ListBoxGruposClick(); });
    connect(btnNuevo, &QPushButton::clicked, this, &TFormListPreg::btnNuevoClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormListPreg::btnBorrarClick);
    connect(btnAnadir, &QPushButton::clicked, this, &TFormListPreg::btnAnadirClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormListPreg::btnEliminarClick);
    connect(SpinNumPreg, &QSpinBox::valueChanged, this, &TFormListPreg::SpinNumPregChange);
    connect(btnCrear, &QPushButton::clicked, this, &TFormListPreg::btnCrearClick);
    connect(btnSalir, &QPushButton::clicked, this, &QDialog::accept);

    FormShow();
}

// The number is the count of saved groups plus one: with two groups the proposal is Lista Pregunta
// 3.
QString TFormListPreg::NombreNuevoGrupo()
{
    // Saving refuses the name when a group already has it.
    return QStringLiteral("Lista Pregunta ") + QString::number(NumListPreg() + 1);
}

void TFormListPreg::LlenaPreguntas(TImageListBox* l, const QList<int>& posiciones)
{
    const std::vector<TPregunta*> pregs = PreguntasEnOrden();
    l->clear();
    l->DeleteImageList();
    for (int p : posiciones) {
        // Positions outside the study are skipped, so a stored run may reach past the last
        // question.
        if (p < 0 || p >= int(pregs.size())) continue;
        auto* it = new QListWidgetItem(pregs[size_t(p)]->sNomPre, l);
        it->setData(nPosicion, p);
        // The item's constructor has already appended it to l, so the new line is the last one.
        l->ImageItem(l->count() - 1, nIconoPregunta);
    }
}

// ListBoxGrp is filled in ascending order, so the first and last positions returned are the ends
// of the run; btnCrearClick relies on this.
QList<int> TFormListPreg::PosicionesGrupo() const
{
    QList<int> r;
    for (int i = 0; i < ListBoxGrp->count(); ++i) r << ListBoxGrp->item(i)->data(nPosicion).toInt();
    return r;
}

// Lists the questions that no saved group covers and that are not in excluidas. With
// fConGrupoMostrado false the saved run of gruposel is ignored, so questions just taken out of the
// group show up as available before the change is saved.
void TFormListPreg::RellenaDisponibles(bool fConGrupoMostrado, const QList<int>& excluidas)
{
    QList<int> libres;
    const int nTotal = int(PreguntasEnOrden().size());
    for (int p = 0; p < nTotal; ++p) {
        bool fLibre = !excluidas.contains(p);
        for (int g = 1; fLibre && g <= NumListPreg(); ++g) {
            const TListPreg* l = DameListPreg(g);
            if (l == gruposel && !fConGrupoMostrado) continue;
            if (p >= l->nPregIni && p <= l->nPregFin) fLibre = false;
        }
        if (fLibre) libres << p;
    }
    LlenaPreguntas(ListBoxPreg, libres);
}

void TFormListPreg::Disponibles()
{
    QList<int> rango;
    for (int p = nIni; p <= nFin; ++p) rango << p;
    RellenaDisponibles(true, rango);
}

void TFormListPreg::FormShow()
{
    // These two values mark an empty run: the start lies past the end, so a loop from nIni to nFin
    // does nothing.
    nIni = 10000;
    nFin = -1;
    ListBoxGrupos->clear();
    ListBoxGrupos->DeleteImageList();
    ListBoxPreg->clear();
    ListBoxGrp->clear();
    // Clearing the list removed the placeholder line as well. With the flag still up and gruposel
    // null, ListBoxGruposClick would delete the line of a real group.
    fMarcador = false;
    gruposel = nullptr;
    for (int g = 1; g <= NumListPreg(); ++g) {
        ListBoxGrupos->addItem(DameListPreg(g)->sNombre);
        ListBoxGrupos->ImageItem(g - 1, nIconoGrupo);
    }
    if (nGrupo <= 0 || nGrupo > NumListPreg()) {
        EditNom->setText(NombreNuevoGrupo());
        RadioRotatorio->setChecked(true);
        SpinNumPreg->setRange(0, 0);
        SpinNumFijas->setRange(0, 0);
        btnCrear->setText(Tr("Crear grupo"));
    } else {
        // Rows count from zero, nGrupo from one.
        ListBoxGrupos->setCurrentRow(nGrupo - 1);
        ListBoxGruposClick();
    }
    Disponibles();
}

void TFormListPreg::ListBoxGruposClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    // The text and the placeholder test are taken now, because the block below may delete the very
    // line sel points to.
    const QString sSel = sel && sel->isSelected() ? sel->text() : QString();
    const bool fEraMarcador = fMarcador && sel && ListBoxGrupos->row(sel) == ListBoxGrupos->count() - 1;
    if (!gruposel && fMarcador) {
        delete ListBoxGrupos->takeItem(ListBoxGrupos->count() - 1);
        fMarcador = false;
    }
    // A click on the placeholder ends here: its line is gone, but the controls keep the new
    // group's values.
    if (sSel.isEmpty() || fEraMarcador) return;
    const int n = BuscaListPreg(sSel);
    TListPreg* g = DameListPreg(n);
    if (!g) return;
    gruposel = g;
    btnCrear->setText(Tr("Actualizar"));
    EditNom->setText(g->sNombre);
    (g->Metodo == 1 ? RadioAleatorio : RadioRotatorio)->setChecked(true);
    // Both ends count, so a run from 2 to 4 has 3 questions.
    const int nPregs = std::max(0, g->nPregFin - g->nPregIni + 1);
    SpinNumPreg->setRange(0, nPregs);
    SpinNumPreg->setValue(g->NumPreg);
    // Setting the first counter may have lowered this maximum through SpinNumPregChange, so the
    // full range is restored before the stored value goes in.
    SpinNumFijas->setRange(0, nPregs);
    SpinNumFijas->setValue(g->NumFijas);
    QList<int> pos;
    for (int p = g->nPregIni; p <= g->nPregFin; ++p) pos << p;
    LlenaPreguntas(ListBoxGrp, pos);
    nIni = g->nPregIni;
    nFin = g->nPregFin;
    Disponibles();
    nGrupo = n;
}

// Invalidates the group number so that FormShow resets the controls, then adds a placeholder line
// with the proposed name. The flag goes up only after FormShow, which lowers it. The next click on
// a line of the list removes the placeholder.
void TFormListPreg::btnNuevoClick()
{
    nGrupo = -1;
    FormShow();
    ListBoxGrupos->addItem(EditNom->text());
    ListBoxGrupos->ImageItem(ListBoxGrupos->count() - 1, nIconoGrupo);
    fMarcador = true;
    ListBoxGrupos->setCurrentRow(ListBoxGrupos->count() - 1);
    btnCrear->setText(Tr("Crear grupo"));
}

// Stretches the run over its present questions and those selected in ListBoxPreg. Runs have no
// gaps: a group on 2 to 4 plus a selected 7 becomes 2 to 7, so 5 and 6 join too. If that takes in
// questions of another group, btnCrearClick refuses to save. btnEliminarClick also ends here, with
// nothing selected, to rebuild the run and the counters.
void TFormListPreg::btnAnadirClick()
{
    QList<int> pos = PosicionesGrupo();
    for (QListWidgetItem* it : ListBoxPreg->selectedItems()) pos << it->data(nPosicion).toInt();
    ListBoxPreg->clearSelection();
    QList<int> rango;
    if (!pos.isEmpty()) {
        const int a = *std::min_element(pos.begin(), pos.end());
        const int b = *std::max_element(pos.begin(), pos.end());
        for (int p = a; p <= b; ++p) rango << p;
        nIni = a;
        nFin = b;
    }
    LlenaPreguntas(ListBoxGrp, rango);
    const int n = ListBoxGrp->count();
    SpinNumPreg->setRange(0, n);
    // A change of the run sets the questions to ask back to the whole run, replacing a lower
    // number entered before.
    SpinNumPreg->setValue(n);
    SpinNumFijas->setMaximum(SpinNumPreg->value());
    // The group's questions leave the available list; the rest stays as it is.
    for (int i = ListBoxPreg->count() - 1; i >= 0; --i)
        if (rango.contains(ListBoxPreg->item(i)->data(nPosicion).toInt())) delete ListBoxPreg->takeItem(i);
}

// Removal lasts only at the ends of the run. From 2 to 6, taking out 2 and 3 leaves 4 to 6, but
// taking out 4 alone changes nothing, because btnAnadirClick refills everything between the
// smallest and largest remaining positions.
void TFormListPreg::btnEliminarClick()
{
    // Goes backwards so that deleting a line does not shift those still to be visited.
    for (int i = ListBoxGrp->count() - 1; i >= 0; --i) {
        QListWidgetItem* it = ListBoxGrp->item(i);
        if (!it->isSelected()) continue;
        const int p = it->data(nPosicion).toInt();
        if (p == nIni) nIni = p + 1;
        if (p == nFin) nFin = p - 1;
        delete ListBoxGrp->takeItem(i);
    }
    // btnAnadirClick leaves both ends alone when the group is empty, so the empty run is marked
    // here.
    if (ListBoxGrp->count() == 0) {
        nIni = 10000;
        nFin = -1;
    }
    RellenaDisponibles(false, PosicionesGrupo());
    // With no selection left, btnAnadirClick adds nothing new and only recomputes the run.
    ListBoxPreg->clearSelection();
    btnAnadirClick();
}

// Fixed questions cannot outnumber those asked: setMaximum pulls a higher value down, so with 5
// fixed, asking for 3 leaves 3 fixed.
void TFormListPreg::SpinNumPregChange() { SpinNumFijas->setMaximum(SpinNumPreg->value()); }

void TFormListPreg::BorraGruposListas()
{
    // No message appears when there is nothing to delete.
    if (NumGrupListPreg() == 0) return;
    MostrarMensajeInfo(Tr("Para un correcto funcionamiento del cuestionario las listas de grupos de "
                          "preguntas serán eliminadas."),
                       windowTitle());
    while (NumGrupListPreg() > 0) BorraGrupListPreg(1);
}

// Searches by name because saving can reorder the groups, which makes an earlier number point
// elsewhere.
void TFormListPreg::SeleccionaGrupo(const QString& sNombre)
{
    for (int i = 0; i < ListBoxGrupos->count(); ++i)
        if (ListBoxGrupos->item(i)->text() == sNombre) {
            ListBoxGrupos->setCurrentRow(i);
            ListBoxGruposClick();
            return;
        }
}

// All checks return before the first write, so a refused group leaves the study as it was. The
// writing then follows a fixed order: the group, its questions, the rotation check, the lists of
// groups and last the sorting.
void TFormListPreg::btnCrearClick()
{
    const QString sCap = windowTitle();
    const QString sNombre = EditNom->text();
    const QList<int> pos = PosicionesGrupo();
    if (pos.isEmpty()) return MostrarMensajeAviso(Tr("Hay que seleccionar al menos una pregunta"), sCap);
    if (sNombre.isEmpty()) return MostrarMensajeAviso(Tr("Hay que introducir un nombre"), sCap);
    bool fEntero = false;
    // toInt succeeds only when the whole text is a number, so 12 is refused and 12a passes.
    sNombre.toInt(&fEntero);
    if (sNombre.contains(QLatin1Char(';')) || fEntero)
        return MostrarMensajeAviso(Tr("El nombre del grupo no es válido."), sCap);
    QString sTipo;
    // sTipo comes back with the kind of the element found; kinds other than the three tested below
    // are reported as a variable.
    if (BuscaElemento(sNombre, sTipo) != -1) {
        QString sMotivo = Tr("Ha sido utilizado en una variable");
        if (sTipo == QLatin1String("vid")) sMotivo = Tr("Ha sido utilizado en un vídeo");
        else if (sTipo == QLatin1String("son")) sMotivo = Tr("Ha sido utilizado en un sonido");
        else if (sTipo == QLatin1String("img")) sMotivo = Tr("Ha sido utilizado en una imagen");
        return MostrarMensajeAviso(Tr("El nombre del grupo no es válido.") + QStringLiteral(" ") + sMotivo, sCap);
    }
    const int nMismo = BuscaListPreg(sNombre);
    // The group being updated may keep its own name. For a new group gruposel is null, so any
    // match is refused.
    if (nMismo != -1 && DameListPreg(nMismo) != gruposel)
        return MostrarMensajeAviso(Tr("El nombre del grupo ya ha sido utilizado."), sCap);
    for (int g = 1; g <= NumListPreg(); ++g) {
        const TListPreg* l = DameListPreg(g);
        // The edited group is left out because its saved run is about to be replaced.
        if (l != gruposel && Solapa(nIni, nFin, l->nPregIni, l->nPregFin))
            return MostrarMensajeAviso(Tr("Hay preguntas en otras listas"), sCap);
    }

    TEstudioQue* e = DameEstudio();
    const bool fExistia = gruposel != nullptr;
    TListPreg* g = gruposel;
    // A saved group is changed in place and so keeps its rotations; a new one is fetched as the
    // last of the list.
    if (g) {
        g->nPregIni = pos.first();
        g->nPregFin = pos.last();
        g->sNombre = sNombre;
    } else {
        NuevaListPreg(sNombre, pos.first(), pos.last());
        g = DameListPreg(NumListPreg());
    }
    g->Metodo = RadioAleatorio->isChecked() ? 1 : 0;
    g->NumPreg = SpinNumPreg->value();
    g->NumFijas = SpinNumFijas->value();
    // This zero-based index is what the questions store in nListPreg, unlike the numbers
    // DameListPreg takes.
    const int nIndice = e->ListPreg.IndexOf(g);
    int k = 0;
    const std::vector<TPregunta*> pregs = PreguntasEnOrden();
    for (int p = 0; p < int(pregs.size()); ++p) {
        TPregunta* q = pregs[size_t(p)];
        // Questions of this group are released first and marked again if still inside, so
        // shrinking 2-5 to 3-4 frees 2 and 5. k ends as the number of questions in the run.
        if (q->nListPreg == nIndice) {
            q->nListPreg = -1;
            q->sNomListPreg.clear();
        }
        if (p >= g->nPregIni && p <= g->nPregFin) {
            q->nListPreg = nIndice;
            q->sNomListPreg = g->sNombre;
            ++k;
        }
    }
    if (fExistia)
        for (int r = g->ilRotacion.Count() - 1; r >= 0; --r) {
            // An order is numbers joined by semicolons. With k at 3, the order 2;1;4 is reported
            // because its highest number, 4, exceeds k; 2;1;3 is not. The message is only a
            // notice, and the group stays saved.
            const QString sOrden = g->ilRotacion[r]->sOrden;
            bool fNum = false;
            sOrden.toInt(&fNum);
            if (!sOrden.contains(QLatin1Char(';')) && !fNum) continue;
            QList<int> orden;
            for (const QString& s : sOrden.split(QLatin1Char(';'))) orden << s.trimmed().toInt();
            std::sort(orden.begin(), orden.end());
            if (k < orden.size() || (!orden.isEmpty() && k < orden.last()))
                MostrarMensajeInfo(Tr("Revise la rotación %s ya que no es correcta.").replace(QLatin1String("%s"), sOrden),
                                   sCap);
        }
    BorraGruposListas();

    bool fOrdenado = true;
    for (int i = 1; i < e->ListPreg.Count(); ++i)
        if (e->ListPreg[i]->nPregIni < e->ListPreg[i - 1]->nPregIni) fOrdenado = false;
    if (!fOrdenado) {
        std::vector<TListPreg*> antes;
        // Remembers each question's group by pointer, because the indexes in nListPreg stop being
        // right once the groups are sorted. The group objects only change owner, so IndexOf can
        // find them again. If groups starting at 5 and 0 swap places, the questions of the first
        // go from index 0 to 1.
        for (TPregunta* q : pregs) antes.push_back(e->ListPreg.Dame(q->nListPreg));
        std::vector<std::unique_ptr<TListPreg>> grupos;
        while (e->ListPreg.Count() > 0) grupos.push_back(e->ListPreg.Extraer(0));
        std::stable_sort(grupos.begin(), grupos.end(),
                         [](const auto& a, const auto& b) { return a->nPregIni < b->nPregIni; });
        for (auto& l : grupos) e->ListPreg.Add(std::move(l));
        // The questions follow their groups to their new places.
        for (size_t i = 0; i < pregs.size(); ++i)
            if (antes[i]) pregs[i]->nListPreg = e->ListPreg.IndexOf(antes[i]);
    }
    e->fModificado = true;
    fCambiado = true;

    // The last number only gives FormShow a valid group; SeleccionaGrupo then moves to the saved
    // one, wherever sorting put it.
    nGrupo = NumListPreg();
    FormShow();
    SeleccionaGrupo(sNombre);
}

void TFormListPreg::btnBorrarClick()
{
    QListWidgetItem* sel = ListBoxGrupos->currentItem();
    // The current line of a list can be unselected, so both conditions are tested.
    if (!sel || !sel->isSelected()) return;
    // The new group's placeholder names no saved group.
    if (fMarcador && ListBoxGrupos->row(sel) == ListBoxGrupos->count() - 1) return;
    const int n = BuscaListPreg(sel->text());
    if (n == -1) return;
    BorraListPreg(n);
    BorraGruposListas();
    fCambiado = true;
    // Shows the first remaining group, or prepares a new one when none is left.
    nGrupo = NumListPreg() > 0 ? 1 : -1;
    FormShow();
    if (ListBoxGrupos->count() > 0 && !ListBoxGrupos->currentItem()) {
        ListBoxGrupos->setCurrentRow(0);
        ListBoxGruposClick();
    }
}

void TFormListPreg::btnAyudaClick() { MostrarAyuda(10064); }
