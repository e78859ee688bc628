// Settings templates of the questionnaire properties: the dialog's values
// saved to a .jtpl file of the templates folder and loaded back into the
// controls (the study receives them only through "&Aceptar").
#include "browser/ParamsSimulacion.h"
#include "common/EstilosTexto.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/FRTemplates.h"
#include "dialogs/properties/MuestraColor.h"
#include "common/PlantillaArchivo.h"
#include "model/EstiloPlantilla.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>

namespace {
const json::value* Miembro(const json::object* o, std::string_view k) { return MiembroPlantilla(o, k); }
// Tests presence, not value, so a member written as 0 still counts as there. The marks that
// loading reads through this test are therefore written on saving only when their box is ticked.
bool Tiene(const json::object* o, std::string_view k) { return Miembro(o, k) != nullptr; }
QString Texto(const json::object* o, std::string_view k) { return TextoPlantilla(o, k); }
qint64 EnteroDe(const json::object* o, std::string_view k, qint64 nDef = 0) { return EnteroDePlantilla(o, k, nDef); }
bool Bool(const json::object* o, std::string_view k) { return BoolPlantilla(o, k); }
// The position is the index of cbTransicion, so the order here must follow the combo. Saving
// writes the text at that index, and loading compares the same three texts one by one.
const char* const aTransiciones[3] = {"", "SLIDE", "FADE"};
// Ordered as the items of cbEstiloPan. PlantillaJson goes from index to name and cargarplantilla
// from name to index, so a new screen must take the same place here and in the combo.
const char* const aPantallas[5] = {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"};
// Indexed by answer type from 1 to 5. The empty first entry lets the type number be used without
// subtracting one.
const char* const aPrefijosTipo[6] = {"", "cat", "mul", "nummet", "numord", "alf"};

json::string Txt(const QString& s) { return AJson(s); }
// Writes the number as decimal text, so 255 goes out as "255". The integer readers take a JSON
// number or text, so both forms load alike.
json::string Num(qint64 n) { return json::string(std::to_string(n)); }

// A missing member reads as 0 and so counts as off.
bool EsUno(const json::object* o, std::string_view k) { return EnteroDe(o, k, 0) == 1; }
// Selects an item only when the template's index exists in this combo. A negative index or one
// past the end keeps the current choice: with 3 items, 2 is taken and 3 is ignored.
void ElegirIndice(QComboBox* c, qint64 n)
{
    if (n >= 0 && n < c->count()) c->setCurrentIndex(int(n));
}
// The lines split at ";" only outside double quotes (the quotes dropped).
QStringList PartirProhibidas(const QString& s)
{
    // Undoes the joining done in PlantillaJson. For example, "a;b";c gives the two lines a;b and
    // c. An empty text gives one empty line, and a quote left open keeps the rest of the text,
    // semicolons included, in one line.
    QStringList l;
    QString actual;
    bool fComillas = false;
    for (const QChar c : s) {
        if (c == QLatin1Char('"')) {
            fComillas = !fComillas;
        } else if (c == QLatin1Char(';') && !fComillas) {
            l << actual;
            actual.clear();
        } else {
            actual += c;
        }
    }
    // The last piece has no ";" after it, so it is added once the loop ends.
    l << actual;
    return l;
}
// Checks that the text is an int, blanks around it allowed, and tells the user which control is
// wrong when it isn't. The number itself is dropped: PlantillaJson converts the text again when it
// writes it. Empty text and values too large for an int fail.
bool EnteroDeTexto(const QString& s, const QString& sControl)
{
    bool fOk = false;
    s.trimmed().toInt(&fOk);
    if (!fOk) MostrarMensajeError(Tr("'%1' no es un valor entero válido (%2)").arg(s, sControl), Tr("Guardar plantilla"));
    return fOk;
}

}   // namespace

// Pairs member names with their edits for both saving and loading, so a name changed here changes
// in both directions at once. The array size is fixed, so adding a pair means raising the 13 here
// and in the declaration.
std::array<std::pair<const char*, QLineEdit*>, 13> TFormPropsPelda::TextosTablaPlantilla() const
{
    return {{{"valintronormal", EdtValIntroTINormal}, {"valintroval", EdtValIntroTIValoracion},
             {"valintrorep", EdtValIntroTIReparto},   {"valintroran", EdtValIntroTIRanking},
             {"valintrotexto", EdtValIntroTITexto},   {"nsvaloracion", EdtnsTIValoracion},
             {"nsreparto", EdtnsTIReparto},           {"nsranking", EdtnsTIRanking},
             {"nstexto", EdtnsTITexto},               {"ncvaloracion", EdtncTIValoracion},
             {"ncreparto", EdtncTIReparto},           {"ncranking", EdtncTIRanking},
             {"nctexto", EdtncTITexto}}};
}

// Builds the template from the dialog's controls and its working data (ilEstilo, CSS), not from
// the study. The integer checks come first, so a wrong number ends the save with its message
// before anything is built or the memo is touched.
std::optional<json::object> TFormPropsPelda::PlantillaJson()
{
    if (!EnteroDeTexto(eseparacion->text(), QStringLiteral("eseparacion"))) return std::nullopt;
    // The two sizes are checked only for resolution index 3, the same condition under which "h"
    // and "v" are written below. With another resolution their text may be anything.
    if (cbRes->currentIndex() == 3 && (!EnteroDeTexto(EdtHorizontal->text(), QStringLiteral("EdtHorizontal")) ||
                                       !EnteroDeTexto(EdtVertical->text(), QStringLiteral("EdtVertical"))))
        return std::nullopt;
    json::object doc;
    // The references into the document stay good only while the object that holds them doesn't
    // grow, because inserting a member may move the others. So each group is filled completely
    // before the next one is added to cfg, and doc gets no further member until all the groups are
    // done.
    json::object& cfg = doc["configuracion"].emplace_object();

    json::object& c = cfg["cuestionario"].emplace_object();
    c["longx"] = Txt(EditLongX->text());
    c["longy"] = Txt(EditLongY->text());
    c["colpregactiva"] = Num(ShapePreguntaActiva->Color());
    c["colcampoactiva"] = Num(ShapeCampoActivo->Color());
    c["colpreginactiva"] = Num(ShapePreguntaInactiva->Color());
    c["colfondo"] = Num(ColorFondo->Color());
    c["plantilla"] = Txt(ComboPlant->currentText());
    c["nuevapag"] = rbNuevaSiguiente->isChecked() ? 1 : 0;
    // The RWD mode is recorded too, so that loading keeps one display button down.
    if (btnestandard->isChecked())
        c["estilo"] = "ESTANDAR";
    else if (btnMobile->isChecked())
        c["estilo"] = "MOBILE";
    else if (btnRwd->isChecked())
        c["estilo"] = "RWD";
    // A combo with nothing selected gives -1. Clamping turns that into 0, which writes the empty
    // text instead of reading before the array.
    c["transicion"] = aTransiciones[std::clamp(cbTransicion->currentIndex(), 0, 2)];
    c["resolucion"] = cbRes->currentIndex();
    c["opcvissiempre"] = checkvissiempre->isChecked() ? 1 : 0;
    c["estilopan"] = aPantallas[std::clamp(cbEstiloPan->currentIndex(), 0, 4)];
    // Both texts passed the check at the top, so these conversions can't fail here.
    if (cbRes->currentIndex() == 3) {
        c["h"] = EdtHorizontal->text().trimmed().toInt();
        c["v"] = EdtVertical->text().trimmed().toInt();
    }
    c["ajustar"] = cbAjustar->currentIndex();
    c["chkajustar"] = chkAjustar->isChecked();
    c["chkcentrar"] = ChkCentrar->isChecked();

    // The styles go out in list order with positions counted from 1, so the first one, at index 0,
    // gets id 1.
    json::array& estilos = cfg["estilos"].emplace_array();
    for (int i = 0; i < ilEstilo.Count(); ++i) estilos.push_back(EstiloPlantilla(*ilEstilo[i], i + 1));
    cfg["CSS"] = Txt(CSS);

    json::object& p = cfg["pregunta"].emplace_object();
    p["porcentaje"] = Txt(QString::number(SpinPreg->value()));
    p["sep_componentes"] = eseparacion->text().trimmed().toInt();
    // Written only when ticked: loading looks just for the member's presence, so writing 0 would
    // tick the box again.
    if (chAjustarAlto->isChecked()) p["altoauto"] = 1;
    p["clasecampo"] = Txt(EditEstiloCampo->text());
    p["clasetexto"] = Txt(EditEstiloTexto->text());
    p["clasetextodo"] = Txt(EditEstiloTextodo->text());
    p["clasetextodor"] = Txt(EditEstiloTextodor->text());

    json::object& t = cfg["tablasitems"].emplace_object();
    // Column 2 of the grid holds the class. The rows don't follow the order of these lines, and
    // the same row numbers appear in the fila calls of cargarplantilla; a change in the grid's
    // rows must be made in both places.
    t["clasepregunta"] = Txt(gridEstilTab->Cells(2, 1));
    t["clasefil"] = Txt(gridEstilTab->Cells(2, 4));
    t["clasecol"] = Txt(gridEstilTab->Cells(2, 3));
    t["clasevar"] = Txt(gridEstilTab->Cells(2, 5));
    t["clasesubcol"] = Txt(gridEstilTab->Cells(2, 6));
    t["clasepie"] = Txt(gridEstilTab->Cells(2, 2));
    t["colorinterlineado"] = Num(ColorInterlineado->Color());
    t["ninterlineado"] = Txt(QString::number(EdtInterlineado->value()));
    if (ChkOscurecerInterlin->isChecked()) t["noscuro"] = 1;
    t["tiponormal"] = ComboTipoTINormal->currentIndex();
    t["tipovaloracion"] = ComboTipoTIValoracion->currentIndex();
    t["tipotexto"] = ComboTipoTITexto->currentIndex();
    t["metodonormal"] = CmbMetodoTINormal->currentIndex();
    t["metodovaloracion"] = CmbMetodoTIValoracion->currentIndex();
    // The multi-line members need both the tick and text type 0. For any other type they are left
    // out, and loading then unticks the box.
    if (Chkmulti->isChecked() && ComboTipoTITexto->currentIndex() == 0) {
        t["ntextomulti"] = 1;
        t["nlineasmulti"] = Txt(QString::number(Spinmulti->value()));
    }
    const auto textos = TextosTablaPlantilla();
    for (const auto& [k, e] : textos) t[k] = Txt(e->text());
    if (ChkScroll->isChecked()) t["nscroll"] = 1;
    t["may"] = ComboMayusculas->currentIndex();
    const std::pair<const char*, QLineEdit*> porcentajes[] = {{"porencab", spPorcenTxtPreg}, {"porpie", SpPorcenTxtPie},
                                                              {"porfilas", spPorcen},        {"porfilasdcha", spPorcenDerecha},
                                                              {"ancho", SpinAnchoTab}};
    for (const auto& [k, e] : porcentajes) t[k] = Txt(e->text());
    const std::pair<const char*, QCheckBox*> marcas[] = {
        {"plegado", ChkPlegado}, {"horiz", ChkHorizontalidad}, {"separa", chksepararpreguntas}, {"rad", ChkRadBotones}};
    // A clear box writes nothing, since loading reads these four by presence.
    for (const auto& [k, b] : marcas)
        if (b->isChecked()) t[k] = 1;
    // Unlike the marks above, this one is read by value, so the 0 can be written out.
    t["nece"] = ChkImprescindibleTabla->isChecked() ? 1 : 0;

    json::object& r = cfg["respuesta"].emplace_object();
    r["tipcamp1"] = Num(ComboCamp1->currentIndex());
    QLineEdit* const campos1[4] = {EdtPosXVar1, EdtPosYVar1, EdtLongXVar1, EdtLongYVar1};
    QLineEdit* const campos2[4] = {EdtPosXVar2, EdtPosYVar2, EdtLongXVar2, EdtLongYVar2};
    const char* const sufijos[4] = {"posx", "posy", "longx", "longy"};
    // Prefix and suffix make the member's name: i = 0 gives "camp1posx" and i = 3 gives
    // "camp1longy". The edits must keep the order of sufijos.
    for (int i = 0; i < 4; ++i) r[std::string("camp1") + sufijos[i]] = Txt(campos1[i]->text());
    r["tipcamp2"] = "4";
    for (int i = 0; i < 4; ++i) r[std::string("camp2") + sufijos[i]] = Txt(campos2[i]->text());
    r["tipcamp3"] = Num(ComboCamp3->currentIndex());

    // Receives the whole document, so it comes after the last use of the group references above,
    // which its insertions could make stale.
    InsertarMetodosjson(doc);

    // Double quotes become apostrophes in the memo itself.
    if (MemoProhibidas->toPlainText().contains(QLatin1Char('"'))) {
        // The double quote is the mark that protects a line holding ";" in the joined text. One
        // typed by the user would open or close that protection in the wrong place when
        // PartirProhibidas reads it back.
        QStringList l = LineasMemo(MemoProhibidas);
        for (QString& s : l) s.replace(QLatin1Char('"'), QLatin1Char('\''));
        MemoProhibidas->setPlainText(l.join(QLatin1Char('\n')));
    }
    const QStringList lineas = LineasMemo(MemoProhibidas);
    // An empty memo writes no member; on loading, the absence leaves the memo empty.
    if (!MemoProhibidas->toPlainText().isEmpty()) {
        QStringList l;
        // Only the lines that contain ";" are quoted. The lines a;b and c become "a;b";c, which
        // splits back into the same two lines.
        for (const QString& s : lineas) l << (s.contains(QLatin1Char(';')) ? QLatin1Char('"') + s + QLatin1Char('"') : s);
        doc["palabras_prohibidas"] = Txt(l.join(QLatin1Char(';')));
    }
    return doc;
}

// Collects the values before asking for a name, so a wrong number stops the save before the name
// dialog opens. Cancelling that dialog writes no file.
void TFormPropsPelda::btnGuardarClick()
{
    const std::optional<json::object> doc = PlantillaJson();
    if (!doc) return;
    // Creates the folder first, because opening a file for writing doesn't create the folders on
    // its path.
    QDir().mkpath(TFormTemplates::CarpetaPlantillas());
    TFormTemplates f(this, QStringLiteral("crear"));
    if (EjecutarModal(f) != QDialog::Accepted) return;
    const QString sRuta = TFormTemplates::RutaPlantilla(f.Edittemplate->text());
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed save leaves
    // an existing template of that name as it was.
    QSaveFile out(sRuta);
    const QByteArray texto = JsonATextoAscii(*doc, true);
    // The order matters: the tests stop at the first failure, so a short write is never committed
    // and errorString still describes the step that failed.
    if (!out.open(QIODevice::WriteOnly) || out.write(texto) != texto.size() || !out.commit())
        MostrarMensajeError(Tr("No se pudo crear el fichero %1").arg(QDir::toNativeSeparators(sRuta)) + QLatin1Char('\r') +
                                out.errorString(),
                            Tr("Guardar plantilla"));
}

// The result of cargarplantilla is not needed here, as it has already shown its own warning when
// the file can't be used.
void TFormPropsPelda::btnAbrirClick()
{
    TFormTemplates f(this, QStringLiteral("abrir"));
    if (EjecutarModal(f) != QDialog::Accepted) return;
    cargarplantilla(TFormTemplates::RutaPlantilla(f.Edittemplate->text()));
}

// Reads the file in full before touching a control, so a false result leaves the dialog unchanged.
// After that there is no failure path: what a missing member does is decided control by control,
// and it may keep the current value, reset it or fall back to an older member.
bool TFormPropsPelda::cargarplantilla(const QString& fichero)
{
    json::value raiz;
    QString sMensaje;
    if (!LeerArchivoPlantilla(fichero, raiz, sMensaje)) {
        MostrarMensajeAviso(sMensaje, Tr("Abrir plantilla"));
        return false;
    }
    // The group pointers taken below point into raiz, so it must live until the end of the method.
    const json::object& doc = raiz.get_object();
    const json::object* cfg = JObjeto(doc, "configuracion");
    // A group that isn't there becomes a null pointer. The member readers accept that, so the code
    // below needs no test for each group.
    auto grupo = [cfg](const char* s) { return cfg ? JObjeto(*cfg, s) : nullptr; };
    const json::object* c = grupo("cuestionario");
    const json::object* p = grupo("pregunta");
    const json::object* t = grupo("tablasitems");
    const json::object* r = grupo("respuesta");
    const json::object* cm = grupo("campo");
    const json::array* estilos = cfg ? JArray(*cfg, "estilos") : nullptr;

    // 3: the dialog's layout and display
    ShapePreguntaActiva->SetColor(TColor(EnteroDe(c, "colpregactiva")));
    ShapeCampoActivo->SetColor(TColor(EnteroDe(c, "colcampoactiva")));
    ColorFondo->SetColor(TColor(EnteroDe(c, "colfondo")));
    {
        // Only 0 and 1 choose a button; another number leaves the current one. A missing member
        // reads as 0 and chooses rbNuevaFinal.
        const qint64 n = EnteroDe(c, "nuevapag", 0);
        if (n == 0 || n == 1) (n == 1 ? rbNuevaSiguiente : rbNuevaFinal)->setChecked(true);
    }
    // One display button stays down: the named one; RWD when none is named
    // (templates written in that mode name none).
    const QString sEstilo = Texto(c, "estilo");
    // A name that is present but unknown matches none of the three cases and leaves the buttons as
    // they are.
    if (sEstilo == QLatin1String("ESTANDAR"))
        PulsarVisualizacion(btnestandard);
    else if (sEstilo == QLatin1String("MOBILE"))
        PulsarVisualizacion(btnMobile);
    else if (sEstilo == QLatin1String("RWD") || !Tiene(c, "estilo"))
        PulsarVisualizacion(btnRwd);
    const QString sTrans = Texto(c, "transicion");
    if (sTrans.isEmpty())
        cbTransicion->setCurrentIndex(0);
    else if (sTrans == QLatin1String("SLIDE"))
        cbTransicion->setCurrentIndex(1);
    else if (sTrans == QLatin1String("FADE"))
        cbTransicion->setCurrentIndex(2);
    ElegirIndice(cbRes, EnteroDe(c, "resolucion", 0));
    // Called directly because selecting the index a combo already has sends no change signal, and
    // what depends on the resolution must still be brought up to date.
    cbResChange();
    checkvissiempre->setChecked(EsUno(c, "opcvissiempre"));
    const QString sPan = Texto(c, "estilopan");
    for (int i = 0; i < 5; ++i)
        if (sPan == QLatin1String(aPantallas[i])) cbEstiloPan->setCurrentIndex(i);
    chkAjustar->setChecked(Bool(c, "chkajustar"));
    ChkCentrar->setChecked(Bool(c, "chkcentrar"));
    {
        const QString sPlant = Texto(c, "plantilla");
        // Starts at -1, so a name that is not in the combo clears the selection instead of keeping
        // the previous one. Case is ignored and the first match wins.
        int nPlant = -1;
        for (int i = 0; i < ComboPlant->count(); ++i)
            if (ComboPlant->itemText(i).compare(sPlant, Qt::CaseInsensitive) == 0) {
                nPlant = i;
                break;
            }
        ComboPlant->setCurrentIndex(nPlant);
    }
    SpinPreg->setValue(Texto(p, "porcentaje").trimmed().toInt());
    if (Tiene(p, "sep_componentes")) eseparacion->setText(Texto(p, "sep_componentes"));
    chAjustarAlto->setChecked(Tiene(p, "altoauto"));

    // 4: the styles, merged by their exact names
    if (estilos) {
        // CargarEstilos comes after the merge because it works from the finished list.
        FusionarEstilosPlantilla(ilEstilo, *estilos);
        CargarEstilos();
    }

    // 5: class members with their older fallbacks
    if (Tiene(p, "clasecampo"))
        EditEstiloCampo->setText(Texto(p, "clasecampo"));
    else if (Tiene(p, "estilocampo"))
        EditEstiloCampo->setText(Texto(p, "estilocampo"));
    if (Tiene(p, "clasetexto")) EditEstiloTexto->setText(Texto(p, "clasetexto"));
    if (Tiene(p, "clasetextodo")) EditEstiloTextodo->setText(Texto(p, "clasetextodo"));
    if (Tiene(p, "clasetextodor")) EditEstiloTextodor->setText(Texto(p, "clasetextodor"));
    // Sets a class cell from the current member, or else from the older one, and tells whether
    // either was found. On false the cell is untouched, so the caller can supply its own last
    // resort; a null sViejo means there is no older name.
    auto fila = [this, t](int nFila, const char* sNuevo, const char* sViejo) {
        if (Tiene(t, sNuevo))
            gridEstilTab->SetCells(2, nFila, Texto(t, sNuevo));
        else if (sViejo && Tiene(t, sViejo))
            gridEstilTab->SetCells(2, nFila, Texto(t, sViejo));
        else
            return false;
        return true;
    };
    fila(1, "clasepregunta", "estilopregunta");
    fila(4, "clasefil", "estilofil");
    fila(3, "clasecol", "estilocol");
    // This class has no older member name. Without it the row takes the class of the current
    // study, or goes empty when no study is open.
    if (!fila(5, "clasevar", nullptr)) {
        const TEstudioQue* e = DameEstudio();
        gridEstilTab->SetCells(2, 5, e ? e->ClaseVar : QString());
    }
    // Falls back in three steps: "clasesubcol", "estiloscol", then the column style "estilocol".
    // The footer row below does the same and ends at "estilopregunta", so a template holding only
    // that member gives rows 1 and 2 the same class.
    if (!fila(6, "clasesubcol", "estiloscol")) gridEstilTab->SetCells(2, 6, Texto(t, "estilocol"));
    if (!fila(2, "clasepie", "estilopie")) gridEstilTab->SetCells(2, 2, Texto(t, "estilopregunta"));

    // 6: item tables
    ColorInterlineado->SetColor(TColor(EnteroDe(t, "colorinterlineado")));
    // A missing member sets 2 rather than keeping the current value.
    EdtInterlineado->setValue(Tiene(t, "ninterlineado") ? int(EnteroDe(t, "ninterlineado", 2)) : 2);
    ChkOscurecerInterlin->setChecked(Tiene(t, "noscuro"));
    if (Tiene(t, "tiponormal")) {
        ElegirIndice(ComboTipoTINormal, EnteroDe(t, "tiponormal"));
        ComboTipoTINormalChange();
    }
    if (Tiene(t, "tipovaloracion")) ElegirIndice(ComboTipoTIValoracion, EnteroDe(t, "tipovaloracion"));
    if (Tiene(t, "tipotexto")) {
        // Without its change handler: the panel is shown for item 0 below and never hidden here.
        const QSignalBlocker b(ComboTipoTITexto);
        ElegirIndice(ComboTipoTITexto, EnteroDe(t, "tipotexto"));
    }
    if (ComboTipoTITexto->currentIndex() == 0) panmulti->setVisible(true);
    if (Tiene(t, "metodonormal")) ElegirIndice(CmbMetodoTINormal, EnteroDe(t, "metodonormal"));
    if (Tiene(t, "metodovaloracion")) ElegirIndice(CmbMetodoTIValoracion, EnteroDe(t, "metodovaloracion"));
    Chkmulti->setChecked(Tiene(t, "ntextomulti"));
    // setChecked doesn't send the clicked signal, so the handler is called by hand to bring its
    // effects in line with the box.
    ChkmultiClick();
    if (Tiene(t, "nlineasmulti")) Spinmulti->setValue(int(EnteroDe(t, "nlineasmulti", Spinmulti->value())));
    const auto textos = TextosTablaPlantilla();
    for (const auto& [k, e] : textos)
        if (Tiene(t, k)) e->setText(Texto(t, k));
    // Ticks the box when the member is there; its absence doesn't clear a box that is already
    // ticked.
    if (Tiene(t, "nscroll")) ChkScroll->setChecked(true);
    if (Tiene(t, "may")) ElegirIndice(ComboMayusculas, EnteroDe(t, "may"));
    const std::pair<const char*, QLineEdit*> porcentajes[] = {{"porencab", spPorcenTxtPreg}, {"porpie", SpPorcenTxtPie},
                                                              {"porfilas", spPorcen},        {"porfilasdcha", spPorcenDerecha},
                                                              {"ancho", SpinAnchoTab}};
    for (const auto& [k, e] : porcentajes)
        if (Tiene(t, k)) e->setText(Texto(t, k));
    // These only ever tick their boxes.
    const std::pair<const char*, QCheckBox*> marcas[] = {
        {"plegado", ChkPlegado}, {"horiz", ChkHorizontalidad}, {"separa", chksepararpreguntas}, {"rad", ChkRadBotones}};
    for (const auto& [k, b] : marcas)
        if (Tiene(t, k)) b->setChecked(true);
    // Read by value, so a template without the member unticks the box.
    ChkImprescindibleTabla->setChecked(EsUno(t, "nece"));

    // 7: answer fields
    ElegirIndice(ComboCamp1, EnteroDe(r, "tipcamp1"));
    QLineEdit* const campos1[4] = {EdtPosXVar1, EdtPosYVar1, EdtLongXVar1, EdtLongYVar1};
    QLineEdit* const campos2[4] = {EdtPosXVar2, EdtPosYVar2, EdtLongXVar2, EdtLongYVar2};
    const char* const sufijos[4] = {"posx", "posy", "longx", "longy"};
    for (int i = 0; i < 4; ++i) {
        // These eight edits are set without testing for presence, unlike the table texts above, so
        // nothing typed earlier survives a load.
        campos1[i]->setText(Texto(r, std::string("camp1") + sufijos[i]));
        campos2[i]->setText(Texto(r, std::string("camp2") + sufijos[i]));
    }
    ElegirIndice(ComboCamp3, EnteroDe(r, "tipcamp3"));

    // 8: display methods per answer type
    for (int nT = 1; nT <= 5; ++nT) {
        // The prefix selects the members of one type: type 2 has "mul" and reads "mulbotones",
        // "mulsubmet" and "mulmet". Absent numbers read as 0.
        const std::string sP = aPrefijosTipo[nT];
        const bool fBotones = EnteroDe(cm, sP + "botones", 0) == 1;
        const int nSub = int(EnteroDe(cm, sP + "submet"));
        const int nMet = int(EnteroDe(cm, sP + "met"));
        CargarMetodos(TTipoVar(nT), nMet, nSub, fBotones);
        if (Tiene(cm, sP + "noscuro")) Metodos(nT).oscurecer->setChecked(true);
    }

    // 9
    if (Tiene(cm, "transcolorcampo")) chTransColorCampo->setChecked(EsUno(cm, "transcolorcampo"));
    // Absence means ticked here, the opposite of "nece" in the item tables: no member or 1 ticks
    // the box, 0 clears it.
    ChkImprescindibleCampo->setChecked(!Tiene(cm, "nece") || EsUno(cm, "nece"));

    // 10: the CSS
    if (cfg && Tiene(cfg, "CSS")) {
        // The member keeps the text with its line breaks; only the copy sent on is flattened.
        CSS = Texto(cfg, "CSS");
        QString s = CSS;
        // The copy travels inside a double-quoted literal of a script call, which a raw line break
        // would cut short. Breaks become spaces rather than nothing, so words on neighbouring
        // lines stay apart.
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        EnviarCSS(QStringLiteral("cargacss(\"") + EscapaCSS(s) + QStringLiteral("\")"));
        fCSSComprobado = true;
    }

    // 11: forbidden words
    MemoProhibidas->clear();
    if (Tiene(&doc, "palabras_prohibidas"))
        MemoProhibidas->setPlainText(PartirProhibidas(Texto(&doc, "palabras_prohibidas")).join(QLatin1Char('\n')));
    return true;
}
