// "&Aceptar" of the questionnaire properties: the checks, then every write
// into the current study in order.
#include "common/ArchivosSinMayusculas.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common/ListasSistema.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "dialogs/properties/MuestraColor.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/TipoVariable.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSpinBox>

namespace {
// The yes and no cells are compared with these translated words, not with a stored flag.
QString Si() { return Tr("Sí"); }
QString No() { return Tr("No"); }
// With fSinMayusculas "SÍ" passes as well as "Sí"; without it the cell must hold the exact word.
bool EsSiNo(const QString& s, bool fSinMayusculas)
{
    const Qt::CaseSensitivity cs = fSinMayusculas ? Qt::CaseInsensitive : Qt::CaseSensitive;
    return s.compare(Si(), cs) == 0 || s.compare(No(), cs) == 0;
}
// Gives 0 for text that is not an integer, so a caller that must tell this from a real 0 passes
// fOK. EscribirEnEstudio leaves it out because the checks have already been through the same
// boxes.
int Entero(const QString& s, bool* fOK = nullptr) { return s.trimmed().toInt(fOK); }

// The ";"-delimited text of the lines, "\"" quoting a line that holds a ";"
// or a quote; a single empty line is "\"\"".
QString Delimitado(const QStringList& lineas)
{
    // Keeps a list with one empty line apart from an empty list; joined, both would give an empty
    // string.
    if (lineas.size() == 1 && lineas.first().isEmpty()) return QStringLiteral("\"\"");
    QStringList r;
    // The lines a, b;c and d"e give a;"b;c";"d""e".
    for (const QString& l : lineas) {
        if (l.contains(QLatin1Char(';')) || l.contains(QLatin1Char('"')))
            r << QLatin1Char('"') + QString(l).replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
        else
            r << l;
    }
    return r.join(QLatin1Char(';'));
}
QStringList Lineas(const QPlainTextEdit* m)
{
    QString s = m->toPlainText();
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList l = s.split(QLatin1Char('\n'));
    // A line break at the very end does not open another line: a, LF, b, LF gives two lines. An
    // empty memo still gives one empty line, because its text does not end in LF.
    if (!l.isEmpty() && l.last().isEmpty() && s.endsWith(QLatin1Char('\n'))) l.removeLast();
    return l;
}
}   // namespace

QStringList TFormPropsPelda::TiposIncidencia()
{
    return {Tr("Rechazo"), Tr("No contesta"), Tr("Comunica / Ocupado"), Tr("Averiado"), Tr("Contestador"), Tr("Fax"), Tr("Aplazada")};
}

// The leading :: reaches the free function of the same name; without it the method would call
// itself without end.
QString TFormPropsPelda::NombreTipoIncidencia(int nTipo) { return ::NombreTipoIncidencia(nTipo); }

// Tries types 0 to 6 in order and returns the first match, or -1 when no name fits.
int TFormPropsPelda::TipoIncidenciaDeNombre(const QString& s, bool fSinMayusculas)
{
    for (int t = 0; t < 7; ++t)
        if (s.compare(NombreTipoIncidencia(t), fSinMayusculas ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) return t;
    return -1;
}

// Runs the checks in the numbered order and stops at the first that fails, after one notice. The
// name check at the end is the exception, as it goes through all the marked fields.
bool TFormPropsPelda::Comprobar()
{
    const QString sCaption = windowTitle();
    // Shows the notice and returns false, so that a check can report and leave in one statement.
    auto aviso = [&](const QString& s) {
        MostrarMensajeAviso(s, sCaption);
        return false;
    };
    // 1, 2
    if (!fCSSComprobado) return aviso(Tr("Debe comprobar el código CSS antes de continuar"));
    // The limit is counted in UTF-8 bytes: 50 plain letters pass, while 26 letters ñ take 52 bytes
    // and are refused.
    if (EditNom->text().toUtf8().size() > 50) return aviso(Tr("El número de caracteres del nombre es superior al permitido"));
    // 3
    if (EditEstiloCampo->text().isEmpty()) return aviso(Tr("Estilo de los campos sin asignar."));
    if (EditEstiloTexto->text().isEmpty()) return aviso(Tr("Estilo de los textos sin asignar."));
    // isHidden tells whether the group itself was hidden. isVisible would also be false while its
    // tab is not in front, and the check would then be skipped.
    if (!GroupEstilosImportar->isHidden() && (EditEstiloTextodo->text().isEmpty() || EditEstiloTextodor->text().isEmpty()))
        return aviso(Tr("Estilo de los textos sin asignar."));
    static const char* const sinEstilo[6] = {
        "Estilo de la pregunta de tablas de items sin asignar.", "Estilo del pie de tablas de items sin asignar.",
        "Estilo de las Columnas de tablas de items sin asignar.", "Estilo de las filas de tablas de items sin asignar.",
        "Estilo de las variables de tablas de items sin asignar", "Estilo de los títulos de las subtablas de items sin asignar."};
    // Rows 1 to 6 of the grid match the six messages one for one; EscribirEnEstudio reads the same
    // rows by number, so a new order must be made in all three places.
    for (int r = 1; r <= 6; ++r)
        if (gridEstilTab->Cells(2, r).isEmpty()) return aviso(Tr(sinEstilo[r - 1]));

    // 4, 5: the incidences
    QList<int> numeros;
    for (int r = 1; r < GridInci->RowCount(); ++r) {
        bool fVacia = true;
        // A row with columns 1 to 5 blank is skipped, whatever its other columns hold.
        for (int c = 1; c <= 5; ++c)
            if (!GridInci->Cells(c, r).isEmpty()) fVacia = false;
        if (fVacia) continue;
        const QString T = GridInci->Cells(1, r) + QStringLiteral(": ");
        bool fOK = false;
        int n = Entero(GridInci->Cells(2, r), &fOK);
        // A number that cannot be read becomes 9999, which is outside the range, so one test and
        // one message cover both cases.
        if (!fOK) n = 9999;
        if (n < 501 || n > 999) return aviso(T + Tr("Error en número de incidencia. Rango entre 501 y 999"));
        const int nTipo = TipoIncidenciaDeNombre(GridInci->Cells(3, r), true);
        if (nTipo < 0) return aviso(T + Tr("Error en \"Tipo\""));
        if (!EsSiNo(GridInci->Cells(7, r), true)) return aviso(T + Tr("Error en \"Mostrar fuera\""));
        const QString sDentro = GridInci->Cells(8, r);
        // Types 0, 3 and 4 may be shown inside and take either word; for the other types the cell
        // must hold exactly the word for no. A row of type 1 with "Sí" is therefore refused.
        const bool fDentroPosible = nTipo == 0 || nTipo == 4 || nTipo == 3;
        if (fDentroPosible ? !EsSiNo(sDentro, false) : sDentro != No()) return aviso(T + Tr("Error en \"Mostrar dentro\""));
        static const char* const modos[3] = {"Error en \"CAPI\"", "Error en \"CATI\"", "Error en \"CAWI\""};
        // Columns 4, 5 and 6 are CAPI, CATI and CAWI, in the order of the messages; here the words
        // must match in case too.
        for (int k = 0; k < 3; ++k)
            if (!EsSiNo(GridInci->Cells(4 + k, r), false)) return aviso(T + Tr(modos[k]));
        numeros << n;
    }
    // A set drops repeats, so a smaller size shows one: 501, 502, 501 gives 2 against 3.
    if (QSet<int>(numeros.begin(), numeros.end()).size() != numeros.size())
        return aviso(Tr("Valores repetidos en número de indicencia"));

    // 6, 7: the ID fields marked "Sí"
    QSet<QString> vistos;
    // Repeats among the marked names are looked for first, in upper case, so that edad and EDAD
    // clash. Rows that are not marked may repeat a name.
    for (int r = 1; r < GridFijas->RowCount(); ++r) {
        if (GridFijas->Cells(3, r) != Si()) continue;
        const QString s = GridFijas->Cells(2, r).toUpper();
        if (vistos.contains(s))
            return aviso(Tr("El nombre de variable %s ha sido usado en más de una ocasión.").replace(QLatin1String("%s"), GridFijas->Cells(2, r)));
        vistos.insert(s);
    }
    bool fBien = true;
    for (int r = 1; r < GridFijas->RowCount(); ++r) {
        if (GridFijas->Cells(3, r) != Si()) continue;
        const QString sOculto = GridFijas->Cells(4, r);
        // Column 4 names the variable that the row already stands for; its registry number goes to
        // the name check, or -1 when the cell is empty.
        const int n = sOculto.isEmpty() ? -1 : BuscaVariable(sOculto);
        // The loop goes on after a failure, so each marked name is checked in the same attempt;
        // fBien never returns to true.
        if (!ComprobarNombreVariable(GridFijas->Cells(2, r), n, QStringLiteral("var"))) fBien = false;
    }
    return fBien;
}

// Reads the number boxes as text and holds each to its own limits. EscribirEnEstudio converts
// these boxes later without looking for errors, so a new box converted there needs an entry in
// this table.
bool TFormPropsPelda::ComprobarEnteros()
{
    struct TEntero {
        QLineEdit* e;
        const char* sCampo;
        int nMin, nMax;
    };
    std::vector<TEntero> l = {
        {eseparacion, "Separación entre componentes", -99999, 99999},
        {spPorcenTxtPreg, "Encabezado", 1, 80},
        {SpPorcenTxtPie, "Pie", 0, 33},
        {spPorcen, "Filas", 1, 80},
        {spPorcenDerecha, "Filas dcha.", 0, 80},
        {SpinAnchoTab, "% ancho de la tabla", 50, 100},
        {EdtPosXVar1, "Posición X", -99999, 99999},
        {EdtPosYVar1, "Posición Y", -99999, 99999},
        {EdtLongXVar1, "Longitud X", -99999, 99999},
        {EdtLongYVar1, "Longitud Y", -99999, 99999},
        {EdtPosXVar2, "Posición X", -99999, 99999},
        {EdtPosYVar2, "Posición Y", -99999, 99999},
        {EdtLongXVar2, "Longitud X", -99999, 99999},
        {EdtLongYVar2, "Longitud Y", -99999, 99999},
    };
    // The two resolution boxes count just with entry 3 chosen, the same condition under which
    // EscribirEnEstudio stores them.
    if (cbRes->currentIndex() == 3) {
        l.push_back({EdtHorizontal, "Resolución:", 1, 99999});
        l.push_back({EdtVertical, "Resolución:", 1, 99999});
    }
    for (const TEntero& x : l) {
        bool fOK = false;
        const int n = Entero(x.e->text(), &fOK);
        // Both limits are included: "Filas" takes 1 and 80 but not 0 or 81. An empty box gives fOK
        // false and is refused.
        if (fOK && n >= x.nMin && n <= x.nMax) continue;
        Paginas->setCurrentWidget(x.e->window() == this ? Paginas->currentWidget() : Paginas->currentWidget());
        MostrarMensajeAviso(Tr("Valor incorrecto en \"%1\": debe ser un número entero entre %2 y %3")
                                .arg(Tr(x.sCampo))
                                .arg(x.nMin)
                                .arg(x.nMax),
                            windowTitle());
        // The focus goes to the box that failed and the rest are not looked at, so the user sees
        // one notice per attempt.
        x.e->setFocus();
        return false;
    }
    return true;
}

// Joins the checks into one answer and ends at the first failure, so the number boxes are reached
// just when the styles, incidences, size, code and name have passed.
bool TFormPropsPelda::ComprobarTodo()
{
    if (!Comprobar()) return false;
    // 8
    bool fX = false, fY = false;
    const int nX = Entero(EditLongX->text(), &fX), nY = Entero(EditLongY->text(), &fY);
    // Both sizes may run from 0 to 2048, limits included; an empty box fails because it cannot be
    // converted.
    if (!fX || !fY || nX < 0 || nX > 2048 || nY < 0 || nY > 2048) {
        MostrarMensajeAviso(Tr("Tamaño incorrecto"), windowTitle());
        return false;
    }
    // 9, 10
    if (!ComprobarCodigoCuestionario(EditCodEst->text())) return false;
    // An empty result means that no character was objected to; otherwise c is the one to show in
    // the notice.
    const QString c = BuscarCaracterNoValido(EditNom->text());
    if (!c.isEmpty()) {
        MostrarMensajeAviso(Tr("El carácter \" %s \", utilizado en el nombre del estudio, no es válido").replace(QLatin1String("%s"), c),
                            windowTitle());
        return false;
    }
    return ComprobarEnteros();
}

// The writing begins after the last check has passed; a refused attempt returns before
// EscribirEnEstudio and leaves the dialog open.
void TFormPropsPelda::btnAceptarClick()
{
    if (!DameEstudio()) return;
    if (!ComprobarTodo()) return;
    EscribirEnEstudio();
    accept();
}

// Does no checking of its own and uses e without a test, so it must run after ComprobarTodo and
// with a current study. Some steps depend on earlier ones: the renamed styles found in step 10 are
// applied in step 14, once the new class names are stored.
void TFormPropsPelda::EscribirEnEstudio()
{
    TEstudioQue* e = DameEstudio();
    // 1, 2
    e->sNomEst = EditNom->text();
    // The variable ESTUDIO carries the study's name as its text in the editing language, so it has
    // to follow a change of name; without that variable the step is skipped.
    if (TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("ESTUDIO"))))
        v->GuardaTexExt(gEdicion.nIdiomaEdicion, EditNom->text());
    e->longX = Entero(EditLongX->text());
    e->LongY = Entero(EditLongY->text());
    e->fSepPag = CheckSepPag->isChecked();
    // 3: routes
    if (e->fRutas && !Chkrutas->isChecked())
        MostrarMensajeInfo(Tr("Se ha desmarcado el identificador de cuestionario \"de rutas\". Además de permitir borrar la "
                              "variable ID_RUTA, cuando este cuestionario sea subido al servidor, será borrada la "
                              "configuración de rutas del estudio y de los entrevistadores."),
                           windowTitle());
    // Stored after the notice above, which compares the study's old value with the box and would
    // not appear if this came first.
    e->fRutas = Chkrutas->isChecked();
    e->fEnvioMails = chkenviomail->isChecked();
    // Runs just when routes are on. Switching them off removes nothing here; ID_RUTA stays in the
    // study.
    if (e->fRutas) AsegurarVarRuta();
    // 4
    EscribirCamposID();
    // 5
    const QString sCodigo = EditCodEst->text().trimmed();
    // MarcarEstudioNuevo may be unset, so it is tested before the call; it runs while the study
    // still has the old code. The code is trimmed first, so added blanks alone do not count as a
    // change.
    if (sCodigo != e->sCodigo && MarcarEstudioNuevo) MarcarEstudioNuevo();
    e->sCodigo = sCodigo;
    // 6 to 8
    e->ColorPreInac = ShapePreguntaInactiva->Color();
    e->ColorPre = ShapePreguntaActiva->Color();
    e->ColorCmp = ShapeCampoActivo->Color();
    e->fColorCmpTrans = chTransColorCampo->isChecked();
    e->fImprescindibleCampo = ChkImprescindibleCampo->isChecked();
    // The template is replaced just when an entry of that name, compared without case, is found in
    // the program folder; otherwise the study keeps the one it had.
    if (!ComboPlant->currentText().isEmpty() &&
        !BuscarEntradaSinMayusculas(gComun.sCarpetaPrograma, ComboPlant->currentText()).isEmpty())
        e->sPlantilla = ComboPlant->currentText();
    e->fColorFondoTrans = chTransColorFondo->isChecked();
    e->nNuevaPag = rbNuevaSiguiente->isChecked() ? 1 : 0;
    // 9: the background
    auto sinImagen = [e] {
        // Drops the image and sets its five layout values back to -1; both branches below use it,
        // since a colour or a style class takes the image's place.
        e->sFondoImagen.clear();
        e->nFondoSize = e->nFondoWidth = e->nFondoHeight = e->nFondoPosition = e->nFondoRepeat = -1;
    };
    // A plain colour also clears the style class, while choosing the class leaves ColorFondo as it
    // was. With neither button checked, the stored background is not touched.
    if (rbcolor->isChecked()) {
        e->ColorFondo = ColorFondo->Color();
        e->sClaseFondo.clear();
        sinImagen();
    } else if (rbclasefondo->isChecked()) {
        e->sClaseFondo = EditEstiloPelda->text();
        sinImagen();
    }
    // 10: the styles, with the pairs of renamed ones
    QMap<int, QString> anteriores;
    // The old names are saved by ID before the list is cleared, because a rename can be seen just
    // by comparing the two names of one ID.
    for (const auto& s : e->ListEstilos) anteriores.insert(s->ID, s->Nombre);
    e->ListEstilos.Clear();
    QStringList slAnt, slNuevo;
    for (const auto& s : ilEstilo) {
        // The study receives copies without their CSS, and ilEstilo remains the dialog's own list.
        auto c = std::make_unique<TEstilo>(*s);
        c->CSS.clear();
        if (anteriores.contains(s->ID) && anteriores.value(s->ID) != s->Nombre) {
            // The two lists run in step: the name at position i of slAnt became the one at
            // position i of slNuevo. A style whose ID is new to the study is no rename and is left
            // out.
            slAnt << anteriores.value(s->ID);
            slNuevo << s->Nombre;
        }
        e->ListEstilos.Add(std::move(c));
    }
    // 11
    e->ClaseVar = EditEstiloCampo->text();
    e->ClaseTIPre = gridEstilTab->Cells(2, 1);
    e->ClaseTIPie = gridEstilTab->Cells(2, 2);
    e->ClaseTICol = gridEstilTab->Cells(2, 3);
    e->ClaseTIFil = gridEstilTab->Cells(2, 4);
    e->ClaseTIVar = gridEstilTab->Cells(2, 5);
    e->ClaseSubTICol = gridEstilTab->Cells(2, 6);
    e->ClaseTexto = EditEstiloTexto->text();
    e->ClaseTextodo = EditEstiloTextodo->text();
    e->ClaseTextodor = EditEstiloTextodor->text();
    e->ClaseRadio = editestiloradio->text();
    e->ClaseCheck = editestilocheck->text();
    e->ClaseBotones = editestiloboton->text();
    e->ClaseSlider = editestiloslider->text();
    e->nTamRadCheck = cbtamradiocheck->currentIndex();
    // 12
    auto blancos = [](QString s) {
        // Each line break character gives one blank, so a CR LF pair leaves two.
        s.replace(QLatin1Char('\n'), QLatin1Char(' '));
        s.replace(QLatin1Char('\r'), QLatin1Char(' '));
        return s;
    };
    e->CSS = blancos(CSS);
    e->CSSRWD = blancos(CSSRWD);
    // 13: the two memos
    if (memoexternos->toPlainText().trimmed().isEmpty()) {
        e->sFichExtern.clear();
    } else {
        QStringList l;
        // Blank lines are dropped and double quotes become single ones, so Delimitado has to quote
        // just the lines that hold a semicolon.
        for (const QString& s : Lineas(memoexternos))
            if (!s.trimmed().isEmpty()) l << QString(s).replace(QLatin1Char('"'), QLatin1Char('\''));
        const QString s = Delimitado(l);
        e->sFichExtern = s == QLatin1String("\"\"") ? QString() : s;
    }
    if (MemoProhibidas->toPlainText().isEmpty()) {
        e->sPalabrasProhibidas.clear();
    } else {
        QStringList l;
        // Blank lines are kept here, unlike in the memo above: a, a blank line and b give a;;b.
        for (const QString& s : Lineas(MemoProhibidas)) l << QString(s).replace(QLatin1Char('"'), QLatin1Char('\''));
        e->sPalabrasProhibidas = Delimitado(l);
    }
    // 14
    if (!slAnt.isEmpty()) e->ActNomClases(slAnt, slNuevo);
    // 15
    e->fElimBarra = chElimBarra->isChecked();
    e->nPorcent = SpinPreg->value();
    e->nSeparacion = Entero(eseparacion->text());
    e->nAltoAuto = chAjustarAlto->isChecked() ? 1 : 0;
    e->ColorInterlineado = ColorInterlineado->Color();
    e->nInterlineado = EdtInterlineado->value();
    e->fNoOscurecerInterlin = ChkOscurecerInterlin->isChecked();
    // 16
    e->ntiponormal = ComboTipoTINormal->currentIndex();
    e->ntipovaloracion = ComboTipoTIValoracion->currentIndex();
    e->ntipotexto = ComboTipoTITexto->currentIndex();
    e->nmetodonormal = CmbMetodoTINormal->currentIndex();
    e->nmetodovaloracion = CmbMetodoTIValoracion->currentIndex();
    e->btextomulti = Chkmulti->isChecked();
    // The line count is stored just for multi-line text with the first entry of the type list
    // chosen; otherwise the study keeps its former value.
    if (e->btextomulti && ComboTipoTITexto->currentIndex() == 0) e->nlineasmulti = Spinmulti->value();
    e->valintronormal = EdtValIntroTINormal->text();
    e->valintroval = EdtValIntroTIValoracion->text();
    e->valintrotexto = EdtValIntroTITexto->text();
    e->valintrorep = EdtValIntroTIReparto->text();
    e->valintroran = EdtValIntroTIRanking->text();
    e->nsvaloracion = EdtnsTIValoracion->text();
    e->nstexto = EdtnsTITexto->text();
    e->nsreparto = EdtnsTIReparto->text();
    e->nsranking = EdtnsTIRanking->text();
    e->ncvaloracion = EdtncTIValoracion->text();
    e->nctexto = EdtncTITexto->text();
    e->ncreparto = EdtncTIReparto->text();
    e->ncranking = EdtncTIRanking->text();
    e->nscroll = ChkScroll->isChecked();
    e->may = ComboMayusculas->currentIndex();
    // ComprobarEnteros has held this box and the four below to their ranges, so the 0 of a failed
    // conversion cannot end up here.
    e->porencab = Entero(spPorcenTxtPreg->text());
    e->porpie = Entero(SpPorcenTxtPie->text());
    e->porfilas = Entero(spPorcen->text());
    e->porfilasdcha = Entero(spPorcenDerecha->text());
    e->ancho = Entero(SpinAnchoTab->text());
    e->plegado = ChkPlegado->isChecked();
    e->horiz = ChkHorizontalidad->isChecked();
    e->separa = chksepararpreguntas->isChecked();
    e->rad = ChkRadBotones->isChecked();
    e->fImprescindibleTabla = ChkImprescindibleTabla->isChecked();
    // 17
    e->nTipCamp1 = ComboCamp1->currentIndex();
    e->nTipCamp3 = ComboCamp3->currentIndex();
    // Positions and lengths may be negative; ComprobarEnteros lets them run from -99999 to 99999.
    e->Camp1PosX = Entero(EdtPosXVar1->text());
    e->Camp1PosY = Entero(EdtPosYVar1->text());
    e->Camp1LongX = Entero(EdtLongXVar1->text());
    e->Camp1LongY = Entero(EdtLongYVar1->text());
    e->Camp2PosX = Entero(EdtPosXVar2->text());
    e->Camp2PosY = Entero(EdtPosYVar2->text());
    e->Camp2LongX = Entero(EdtLongXVar2->text());
    e->Camp2LongY = Entero(EdtLongYVar2->text());
    // 18
    InsertarMetodos();
    // 19: the display
    e->sVisEstilo = btnMobile->isChecked() ? QStringLiteral("MOBILE") : btnRwd->isChecked() ? QStringLiteral("RWD") : QStringLiteral("ESTANDAR");
    e->nVisResolucion = cbRes->currentIndex();
    static const char* const transiciones[3] = {"", "SLIDE", "FADE"};
    // currentIndex is -1 when nothing is chosen; the clamp turns that into 0, the empty
    // transition, and keeps the index inside the table.
    e->sVisTransicion = QLatin1String(transiciones[std::clamp(cbTransicion->currentIndex(), 0, 2)]);
    e->fVisSelSiempre = checkvissiempre->isChecked();
    // With another resolution chosen, the two boxes have not been checked, so nHor and nVer keep
    // their old values.
    if (cbRes->currentIndex() == 3) {
        e->nHor = Entero(EdtHorizontal->text());
        e->nVer = Entero(EdtVertical->text());
    }
    static const char* const pantallas[5] = {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"};
    // The same clamp as for the transition, so no choice at all is stored as IPHONE.
    e->sEstiloPan = QLatin1String(pantallas[std::clamp(cbEstiloPan->currentIndex(), 0, 4)]);
    e->nAjustar = cbAjustar->currentIndex();
    e->fAjustar = chkAjustar->isChecked();
    e->fCentrar = ChkCentrar->isChecked();
    // 20
    GuardaIncidencias();
    GuardaObservaciones();
    // 21: automatic pages and application texts; an empty cell changes nothing
    for (int r = 1; r < GridPagAA->RowCount() && r - 1 < e->ilPagAuto.Count(); ++r)
        if (!GridPagAA->Cells(2, r).isEmpty()) e->ilPagAuto[r - 1]->GuardaTxtAuto(nidiomadef, GridPagAA->Cells(2, r));
    // Row r holds entry r - 1, as row 0 is the header, and the loop stops at the shorter of grid
    // and list. The text is in column 1 here, but in column 2 for the automatic pages above.
    for (int r = 1; r < gridInfo->RowCount() && r - 1 < e->ilTextosAuto.Count(); ++r)
        if (!gridInfo->Cells(1, r).isEmpty()) e->ilTextosAuto[r - 1]->GuardaTxtAuto(nidiomadef, gridInfo->Cells(1, r));
    // 22
    e->fModificado = true;
}

// The route variable's sizes, flags and extra text.
static void DatosRuta(TVariableQue* v)
{
    // Used for a new variable and for one that was already there, so both end up with the same
    // data.
    v->GuardaTexExt(gEdicion.nIdiomaEdicion, Tr("Identificador de ruta"));
    v->nLon1 = 32;
    v->nLon2 = 0;
    v->nTamCamGra = 32;
    v->fNecesarea = false;
    v->fOculta = true;
}

// A negative number from NuevaVariable means that there is no variable to work with, so nothing is
// placed. Otherwise it goes into question 1 of page 1 before its data is set.
void TFormPropsPelda::CrearVarRuta()
{
    const int n = NuevaVariable(QStringLiteral("ID_RUTA"), tvAlf, true);
    if (n < 0) return;
    AnyadeVariablePreg(1, 1, n);
    if (TVariableQue* v = DameVariable(n)) DatosRuta(v);
}

// Deals with three cases for the name ID_RUTA: it is free and the variable is made; another kind
// of component has it and must give it up; or a variable has it already and is adapted. It can run
// at each OK, since an existing variable is reused.
void TFormPropsPelda::AsegurarVarRuta()
{
    const QString sRuta = QStringLiteral("ID_RUTA");
    QString sTipo;
    const int n = BuscaElemento(sRuta, sTipo);
    if (n < 0) {
        CrearVarRuta();
    } else if (sTipo != QLatin1String("var")) {
        QString sLibre;
        // The other component gets a free name before CrearVarRuta runs, as the name ID_RUTA is
        // needed for the variable.
        DameNombreLibre(sRuta, sLibre);
        // sTipo tells which registry n belongs to; anything other than "img" and "son" is looked
        // up among the videos.
        TVisualComp* c = sTipo == QLatin1String("img")   ? static_cast<TVisualComp*>(DameImagenRegistro(n))
                         : sTipo == QLatin1String("son") ? static_cast<TVisualComp*>(DameSonidoRegistro(n))
                                                         : static_cast<TVisualComp*>(DameVideoRegistro(n));
        if (c) c->sNombre = sLibre;
        CrearVarRuta();
    } else {
        // The type is changed before DatosRuta runs, so that the lengths set there are the ones
        // that remain.
        if (TVariableQue* v = DameVariable(n); v && v->Tipo != tvAlf) CambiaTipoVariable(v, tvAlf);
        if (TVariableQue* v = DameVariable(n)) DatosRuta(v);
    }
    // To the front of question 1 of page 1; one placed nowhere stays.
    TVariableQue* v = DameVariable(BuscaVariable(sRuta));
    if (!v || v->nPag == 0 || v->nPreg == 0) return;
    // MueveVariable takes the component's index within its question, not the variable's number, so
    // it is looked up first; a negative index means it was not found and nothing is moved.
    const int s = BuscaIndiceCompo(v->nPag, v->nPreg, v->nVari, TcVariable);
    if (s >= 0) MueveVariable(v->nPag, v->nPreg, s, 1, 1, -1, false);
}
