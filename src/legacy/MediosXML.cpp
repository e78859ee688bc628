// Images, sounds and videos of a legacy study on both roads, and the linking
// pass after the pages.
#include "legacy/MediosXML.h"

#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "legacy/PaginasXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

namespace {

// Turns the file's own page number into the study's: with c.nBasePags = 3, a "pag" of 2 is looked
// up on page 5. The page readers call this before they make the medium, so a position without a
// question raises the error and leaves no new medium behind.
TPregunta& PreguntaDelMedio(TCargaXML& c, const pugi::xml_node& n)
{
    const int nPag = LeerEnteroXML(n, "pag") + c.nBasePags;
    const int nPreg = LeerEnteroXML(n, "preg");
    // The test is on the shifted number, so zero or a negative page is reported as a missing
    // question and never reaches DamePregunta. The message subtracts the base again to name the
    // page as the file has it.
    TPregunta* q = nPag > 0 ? DamePregunta(nPag, nPreg) : nullptr;
    if (!q)
        throw ECargaXML(RutaXML(n, "pag") + QStringLiteral(": no hay pregunta en la página ") +
                        QString::number(nPag - c.nBasePags) + QStringLiteral(", pregunta ") + QString::number(nPreg));
    // Set only once the question is found; after a failure the previous value stays.
    c.pPreguntaEnCurso = q;
    return *q;
}

// All five are plain reads, so a missing flag is a load error and not a false.
void FlagsImagen(TImagen& m, const pugi::xml_node& n)
{
    m.AutoAjustar = LeerFlagXML(n, "autoajustar");
    m.Transparente = LeerFlagXML(n, "transparente");
    m.Proporcional = LeerFlagXML(n, "proporcional");
    m.Central = LeerFlagXML(n, "central");
    m.nTipo = LeerEnteroXML(n, "tipo");
}

// The question's list takes ownership and the registry gets the bare pointer, so the image has to
// be in the list before it is registered. Registration comes before any element is read, which
// makes registry order the order of creation.
TImagen& ImagenNueva(TPregunta& q)
{
    q.ListImg.Add(std::make_unique<TImagen>(&q));
    TImagen& m = *q.ListImg.Last();
    RegistraImagen(&m);
    return m;
}

// "imatamx", "imatamy" (the picture's sizes; no picture is made from them),
// "nombre" when asked, the box and the flags.
void TamanoCajaYFlags(TImagen& m, const pugi::xml_node& n, bool fNombre)
{
    m.ImgTamW = LeerEnteroXML(n, "imatamx");
    m.ImgTamH = LeerEnteroXML(n, "imatamy");
    if (fNombre) m.sNombre = LeerTextoXML(n, "nombre");
    // The false asks for real texts rounded to integers. That conversion may switch the
    // program-wide decimal separator when a text does not convert at first.
    LeerCajaXML(m, n, false);
    FlagsImagen(m, n);
}

// Used only to build the path a picture is loaded from; the stored sFichero keeps its backslashes.
QString RutaArchivo(const QString& s)
{
    QString r = s;
    return r.replace(u'\\', u'/');
}

// The embedded content of sElemento decoded into the stream; true when it
// decoded and is to be used. A missing element or a bad encoding is ignored.
bool Incrustado(const pugi::xml_node& n, const char* sElemento, QByteArray& flujo, bool fUsar)
{
    const pugi::xml_node k = NodoXML(n, sElemento);
    if (!k) return false;
    std::optional<QByteArray> bytes = Base64MimeXML(TextoXML(k));
    if (!bytes) return false;
    // The bytes are stored even when fUsar is false: the caller's stream then holds the content,
    // but the false result keeps it from making a picture or a file of it.
    flujo = std::move(*bytes);
    return fUsar;
}

// The decoded sound or video, written to the study folder under the name
// part of sFichero (never over the study's own .krx or .krm); sFichero
// becomes that plain name, as the study file names media inside the study
// folder and a full path would not survive its save and reload. A name part
// that is no file name writes nothing and keeps sFichero.
void EscribeIncrustado(const QByteArray& bytes, QString& sFichero)
{
    // lastIndexOf gives -1 when a separator is absent, so a bare name yields p = -1 and is taken
    // whole. In "C:\media\a.mp3" the last separator is at 8 and the name is "a.mp3"; the colon
    // covers "C:a.mp3", which has no slash.
    const qsizetype p = std::max({sFichero.lastIndexOf(u'/'), sFichero.lastIndexOf(u'\\'), sFichero.lastIndexOf(u':')});
    const QString sNombre = sFichero.mid(p + 1);
    if (gEdicion.sDirEstudio.isEmpty() || !EsNombreArchivoPlano(sNombre)) return;
    const TEstudioQue* e = DameEstudio();
    const QString sCodigo = e ? e->sCodigo : QString();
    // Letter case is ignored, so a study coded ABC also refuses "abc.KRX". This return leaves
    // sFichero untouched, like the one above.
    for (const char* sExt : {".krx", ".krm"})
        if (sNombre.compare(sCodigo + QLatin1String(sExt), Qt::CaseInsensitive) == 0) return;
    // Empty content writes no file, yet the name is still cut to its plain form. The assignment
    // comes after the write, so an exception from the write leaves sFichero as it was.
    if (!bytes.isEmpty()) EscribirArchivoBytes(bytes, gEdicion.sDirEstudio + sNombre);
    sFichero = sNombre;
}

// Free names of the linking pass: the answer fields' and media names taken at
// its start and those it gives; each base resumes where its last name was
// found, as DameNombreLibre would find it again from the base.
class TNombresLibres {
public:
    // The names the media bear on entry count as taken too, even though the linking pass replaces
    // them: if an image is already called "imagen", the first name given for IMAGEN is IMAGEN_1.
    TNombresLibres()
    {
        for (int i = 0; i < NumVariables(); ++i) Toma(DameVariable(i)->sNomVar);
        for (int i = 0; i < NumVideosRegistro(); ++i) Toma(DameVideoRegistro(i)->sNombre);
        for (int i = 0; i < NumSonidosRegistro(); ++i) Toma(DameSonidoRegistro(i)->sNombre);
        for (int i = 0; i < NumImagenesRegistro(); ++i) Toma(DameImagenRegistro(i)->sNombre);
    }
    QString Dame(const QString& sBase)
    {
        // A new base starts at 0, the bare name. With "video_1" taken, successive calls for VIDEO
        // give VIDEO, VIDEO_2 and VIDEO_3. Resuming at k is sound because names are never removed
        // from sTomados. The reference stays valid through the loop because Toma changes only the
        // set, not this hash.
        int& k = hSiguiente[sBase];
        for (;; ++k) {
            const QString s = k == 0 ? sBase : sBase + u'_' + QString::number(k);
            if (!sTomados.contains(MayusculasAscii(s))) {
                Toma(s);
                ++k;
                return s;
            }
        }
    }

private:
    void Toma(const QString& s)
    {
        // Names are kept in ASCII upper case, so two that differ only in the case of ASCII letters
        // clash. Unnamed fields and media reserve nothing.
        if (!s.isEmpty()) sTomados.insert(MayusculasAscii(s));
    }
    QSet<QString> sTomados;
    QHash<QString, int> hSiguiente;
};

QString NombreSinCarpeta(const QString& s)
{
    const qsizetype k = std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
    return s.mid(k + 1);
}

// A medium showing one file of its list chosen by a field ("VAR(P5)"): one
// default value per file, "<PREFIX>(file)" under the condition P5=<j>.
void ValoresDeLista(int nNum, const QString& sListaMedia, const QString& sIndexMedia, const QString& sTipo,
                    const QString& sPrefijo)
{
    // A medium without a list, or whose index is not of the VAR form, gets no default values; a
    // list that is named but unknown is a load error.
    if (sListaMedia.isEmpty() || !sIndexMedia.startsWith(QLatin1String("VAR("))) return;
    const TListaMedia* l = DameListaMediaNom(sListaMedia);
    if (!l) throw ECargaXML(QStringLiteral("No existe la lista multimedia ") + sListaMedia);
    // Drops the four characters of "VAR(" and the last one: "VAR(P5)" has 7 characters, so mid(4,
    // 2) gives "P5".
    const QString sVar = sIndexMedia.mid(4, sIndexMedia.size() - 5);
    // Files are numbered from 1 in the condition: for a list of a.png and b.png chosen by P5, an
    // image gets IMAGEN(a.png) under P5=1 and IMAGEN(b.png) under P5=2.
    for (qsizetype j = 0; j < l->slFich.size(); ++j)
        NuevoValDef(nNum, sPrefijo + u'(' + NombreSinCarpeta(l->slFich[j]) + u')',
                    sVar + u'=' + QString::number(j + 1), sTipo);
}

// Sounds and videos: the filters of their associated field; a field number
// outside the registry gives neither filters nor default values.
template <class T>
void EnlazaMedioConVariable(TNombresLibres& nombres, int i, T& m, const char* sBase, const char* sTipo)
{
    // The name is given first, so a medium whose field number is not in the registry is still
    // renamed.
    m.sNombre = nombres.Dame(QLatin1String(sBase));
    if (m.nVarAsociada != -1) {
        // This leaves the whole function, so the list's default values are skipped as well; with
        // -1, no associated field, only the filters are skipped.
        if (!DameVariable(m.nVarAsociada)) return;
        const QString sT = QLatin1String(sTipo);
        // Each filter is read under type "var" with the field's number and made anew under the
        // medium's type, with its registry index i as the number.
        const int nFiltros = NumFiltros(m.nVarAsociada, QStringLiteral("var"));
        for (int k = 0; k < nFiltros; ++k) {
            QString sDestino, sCondicion, sDescrip;
            DameDestinoFiltro(m.nVarAsociada, k, QStringLiteral("var"), sDestino);
            DameCondicionFiltro(m.nVarAsociada, k, QStringLiteral("var"), sCondicion);
            DameDescripFiltro(m.nVarAsociada, k, QStringLiteral("var"), sDescrip);
            NuevoFiltro(i, sDestino, sCondicion, sDescrip, sT,
                        DameIncidenciaFiltro(m.nVarAsociada, k, QStringLiteral("var")));
        }
    }
    ValoresDeLista(i, m.sListaMedia, m.sIndexMedia, QLatin1String(sTipo), QLatin1String(sBase));
}

}   // namespace

// The two tables run in parallel, so a change to the order of one must be made in the other.
// fEnteros selects strict integers, as the Cargar… readers ask; otherwise the texts are reals that
// get rounded.
void LeerCajaXML(TVisualComp& m, const pugi::xml_node& n, bool fEnteros)
{
    int TVisualComp::* const aCampos[] = {&TVisualComp::PosX, &TVisualComp::PosY, &TVisualComp::LongX,
                                          &TVisualComp::LongY};
    const char* const aNombres[] = {"posx", "posy", "longx", "longy"};
    for (int i = 0; i < 4; ++i) m.*aCampos[i] = fEnteros ? LeerEnteroXML(n, aNombres[i]) : LeerRealXML(n, aNombres[i]);
}

// An empty "listamedia" means no list: both targets keep their values and "indexmedia" is not even
// read. The element itself must exist.
void LeerListaMediaXML(const pugi::xml_node& n, QString& sListaMedia, QString& sIndexMedia)
{
    const QString s = LeerTextoXML(n, "listamedia");
    if (s.isEmpty()) return;
    const int k = EnteroXML(s, RutaXML(n, "listamedia"));
    const TEstudioQue* e = DameEstudio();
    // The lists are looked up in the current study, so they have to be loaded before any medium
    // that refers to one. Having no current study ends in the same error as an unknown number.
    const TListaMedia* l = e ? e->ListMedia.Dame(k) : nullptr;
    if (!l) throw ECargaXML(RutaXML(n, "listamedia") + QStringLiteral(": no hay lista multimedia ") + s);
    sListaMedia = l->sNombre;
    sIndexMedia = LeerTextoXML(n, "indexmedia");
}

// A file that is missing, lies outside the study folder or does not load as a picture is no error:
// m.Imagen simply keeps what it had.
void CargaImagenArchivoXML(TImagen& m, const QString& sRuta)
{
    if (!QFileInfo(sRuta).isFile() || !EsArchivoDentroDe(sRuta, gEdicion.sDirEstudio)) return;
    QImage img;
    if (img.load(sRuta)) m.Imagen = img;
}

TImagen& CargaImagenPaginaXML(TCargaXML& c, const pugi::xml_node& n)
{
    TImagen& m = ImagenNueva(PreguntaDelMedio(c, n));
    m.sFichero = AjustarImagenPNG(LeerTextoXML(n, "fichero"));
    m.nImg = LeerEnteroXML(n, "numimg");
    m.nPreg = LeerEnteroXML(n, "preg");
    m.nPag = LeerEnteroXML(n, "pag") + c.nBasePags;
    TamanoCajaYFlags(m, n, false);
    LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
    ++c.e.nImg;
    // The folder is added only for loading; sFichero itself stays as read, or as the PNG's name.
    // CargarImagenXML differs here, as it stores the folder in sFichero.
    if (!m.sFichero.isEmpty()) CargaImagenArchivoXML(m, gEdicion.sDirEstudio + RutaArchivo(m.sFichero));
    return m;
}

// The question comes from the caller, so no "pag" or "preg" is read. This reader neither raises
// the study's image counter nor loads the picture.
TImagen& CargaImagenEncabezadoXML(TPregunta& q, const pugi::xml_node& n)
{
    TImagen& m = ImagenNueva(q);
    m.sFichero = LeerTextoXML(n, "fichero");
    // The attribute counts from 0 and nImg from 1: the first image, 0, becomes 1.
    m.nImg = LeerEnteroAtributoXML(n, 0) + 1;
    m.nPreg = q.nPag;
    m.nPag = q.nPag;
    TamanoCajaYFlags(m, n, true);
    // Done after the plain reads, so a missing element raises its error before any PNG copy is
    // written.
    m.sFichero = AjustarImagenPNG(m.sFichero);
    return m;
}

TSonido& CargaSonidoPaginaXML(TCargaXML& c, const pugi::xml_node& n)
{
    TPregunta& q = PreguntaDelMedio(c, n);
    q.ListSon.Add(std::make_unique<TSonido>(&q));
    TSonido& m = *q.ListSon.Last();
    RegistraSonido(&m);
    m.sFichero = LeerTextoXML(n, "fichero");
    m.sDescrip = LeerTextoXML(n, "descrip");
    m.nSon = LeerEnteroXML(n, "numson");
    m.nPreg = LeerEnteroXML(n, "preg");
    m.nPag = LeerEnteroXML(n, "pag") + c.nBasePags;
    LeerCajaXML(m, n, false);
    m.fAutoPlay = LeerFlagXML(n, "autoplay");
    // Optional here: when missing or not an integer it becomes -1, which the linking pass takes as
    // no associated field.
    m.nVarAsociada = LeerConDefectoXML(n, "varasociada", EnteroXML, -1);
    ++c.e.nSon;
    LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
    return m;
}

TVideo& CargaVideoPaginaXML(TCargaXML& c, const pugi::xml_node& n)
{
    TPregunta& q = PreguntaDelMedio(c, n);
    q.ListVideo.Add(std::make_unique<TVideo>(&q));
    TVideo& m = *q.ListVideo.Last();
    RegistraVideo(&m);
    m.sFichero = LeerTextoXML(n, "fichero");
    m.nVid = LeerEnteroXML(n, "numvid");
    m.nPreg = LeerEnteroXML(n, "preg");
    m.nPag = LeerEnteroXML(n, "pag") + c.nBasePags;
    LeerCajaXML(m, n, false);
    m.fAutoPlay = LeerFlagXML(n, "autoplay");
    m.nVarAsociada = LeerConDefectoXML(n, "varasociada", EnteroXML, -1);
    LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
    ++c.e.nVid;
    // The default is the value the new video already has, so a study without this element keeps
    // it.
    m.nTipoVisual = LeerConDefectoXML(n, "tipvisual", EnteroXML, m.nTipoVisual);
    return m;
}

// Fills an image the caller made; nothing is registered or attached to a question here. fSinListas
// leaves out the media list, its count and the loading from file, while the embedded picture
// depends only on fUsarIncrustado.
void CargarImagenXML(TImagen& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado)
{
    TEstudioQue* e = DameEstudio();
    m.sFichero = LeerTextoXML(n, "fichero");
    m.nImg = LeerEnteroXML(n, "numimg");
    // The picture's width and height; no picture is made from them.
    LeerEnteroXML(n, "imatamx");
    // The values are dropped, but the reads still count: a missing or non-integer size is a load
    // error.
    LeerEnteroXML(n, "imatamy");
    m.sNombre = LeerTextoXML(n, "nombre");
    LeerCajaXML(m, n, true);
    FlagsImagen(m, n);
    m.sFichero = AjustarImagenPNG(m.sFichero);
    if (!fSinListas) {
        LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
        // A list name stored in the file wins over the one found by number. The number must still
        // exist in the study, because LeerListaMediaXML has already raised an error otherwise.
        if (!LeerTextoXML(n, "listamedia").isEmpty())
            if (const QString s = LeerTextoXML(n, "snomlistamedia"); !s.isEmpty()) m.sListaMedia = s;
        if (e) ++e->nImg;
        // Only a plain file name gets the study folder in front; one that already carries a path
        // is used as it is.
        if (EsNombreArchivoPlano(m.sFichero)) m.sFichero = gEdicion.sDirEstudio + m.sFichero;
        if (!m.sFichero.isEmpty()) CargaImagenArchivoXML(m, RutaArchivo(m.sFichero));
    }
    // Comes after the load from file, so an embedded picture that can be read replaces the one
    // from disk; one that cannot leaves that picture in place.
    if (Incrustado(n, "fichimg", m.fichimg, fUsarIncrustado)) {
        if (e) ++e->nImg;
        QImage img;
        if (img.loadFromData(m.fichimg)) m.Imagen = img;
    }
}

void CargarSonidoXML(TSonido& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado)
{
    TEstudioQue* e = DameEstudio();
    m.sFichero = LeerTextoXML(n, "fichero");
    m.sDescrip = LeerTextoXML(n, "descrip");
    m.nSon = LeerEnteroXML(n, "numson");
    m.sNombre = LeerTextoXML(n, "fichero");
    LeerCajaXML(m, n, true);
    m.fAutoPlay = LeerFlagXML(n, "autoplay");
    // A plain read, unlike the page reader's: here a missing element is a load error.
    m.nVarAsociada = LeerEnteroXML(n, "varasociada");
    if (!fSinListas) {
        if (e) ++e->nSon;
        LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
    }
    if (Incrustado(n, "fichson", m.fichson, fUsarIncrustado)) {
        if (e) ++e->nSon;
        // A failed write does not stop the load: the sound keeps its decoded bytes and its former
        // sFichero.
        LecturaTolerante([&] { EscribeIncrustado(m.fichson, m.sFichero); });
    }
}

// No associated field is read for a video here, so nVarAsociada keeps the value the caller's
// object had. "tipvisual" is required, while the page reader lets it be missing.
void CargarVideoXML(TVideo& m, const pugi::xml_node& n, bool fSinListas, bool fUsarIncrustado)
{
    TEstudioQue* e = DameEstudio();
    m.sFichero = LeerTextoXML(n, "fichero");
    m.nVid = LeerEnteroXML(n, "numvid");
    m.sNombre = LeerTextoXML(n, "fichero");
    LeerCajaXML(m, n, true);
    m.fAutoPlay = LeerFlagXML(n, "autoplay");
    if (!fSinListas) {
        if (e) ++e->nVid;
        LeerListaMediaXML(n, m.sListaMedia, m.sIndexMedia);
    }
    m.nTipoVisual = LeerEnteroXML(n, "tipvisual");
    if (Incrustado(n, "fichvid", m.fichvid, fUsarIncrustado)) {
        if (e) ++e->nVid;
        LecturaTolerante([&] { EscribeIncrustado(m.fichvid, m.sFichero); });
    }
}

// Runs once fields and media are all registered: it first hangs each field on its question, then
// names the media and derives their filters and default values, which need the fields in the
// registry.
void EnlazaVariablesMediosXML(TCargaXML& c)
{
    const int nVars = NumVariables();
    LineaCargaLog(QStringLiteral("      Añade vars a preg ") +
                  (nVars > c.nBaseVars ? DameVariable(nVars - 1)->sNomVar : QString()));
    for (int i = 0; i < nVars; ++i) {
        LineaCargaLog(QString::number(i));
        TVariableQue* v = DameVariable(i);
        // A field on page 0 belongs to no question and is passed over; any other field whose
        // question is not found stops the load.
        if (v->nPag == 0) continue;
        TPregunta* q = DamePregunta(v->nPag, v->nPreg);
        if (!q)
            throw ECargaXML(QStringLiteral("El campo ") + v->sNomVar + QStringLiteral(" no tiene pregunta en la página ") +
                            QString::number(v->nPag) + QStringLiteral(", pregunta ") + QString::number(v->nPreg));
        q->ListVar.Add(v);
    }
    ProgresoInc();
    // One object serves the three loops, so a name given to a video cannot come back for a sound
    // or an image. It must be built before the first renaming, as it gathers the taken names only
    // once.
    TNombresLibres nombres;
    for (int i = 0; i < NumVideosRegistro(); ++i) EnlazaMedioConVariable(nombres, i, *DameVideoRegistro(i), "VIDEO", "vid");
    for (int i = 0; i < NumSonidosRegistro(); ++i)
        EnlazaMedioConVariable(nombres, i, *DameSonidoRegistro(i), "SONIDO", "son");
    for (int i = 0; i < NumImagenesRegistro(); ++i) {
        TImagen& m = *DameImagenRegistro(i);
        m.sNombre = nombres.Dame(QStringLiteral("IMAGEN"));
        // Images have no associated field to take filters from, so they get only the default
        // values of their list.
        ValoresDeLista(i, m.sListaMedia, m.sIndexMedia, QStringLiteral("img"), QStringLiteral("IMAGEN"));
    }
    // Has to follow the last renaming, since the loops above write sNombre straight into the
    // registered media.
    InvalidaIndicesMedios();
}
