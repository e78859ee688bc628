#pragma once
// The clipboard document of components, questions and pages ({"copiado":…}):
// written from the model and read into the current study, with no view. The
// page designer and the main window put the text on the clipboard and
// refresh their views from what the paste reports.
#include <QList>
#include <QString>

class TVariableQue;

// Kinds as in the component list: 1 the page nPag, 2 question, 3 text,
// 5 image, 6 answer field, 7 sound, 8 video; any other kind carries only the
// styles. Empty when nothing is copied (no page object, a drag-and-drop or
// carousel widget, which is refused with a warning).
QString DocumentoCopia(int nTipo, const void* elem, int nPag);

// "copiado.variables" with the fields in the given order, and the study's
// styles when fEstilos.
QString DocumentoVariables(const QList<const TVariableQue*>& campos, bool fEstilos);

// "copiado.paginas" with the pages (1-based numbers, in page order), then
// "listpreg" with the question lists whose questions all lie on them, and
// the study's styles.
QString DocumentoPaginas(const QList<int>& paginas);

// What the document holds, for the tree's paste: 0 nothing known, 1 pages,
// 2 one page, 3 a question, 4 text, 5 image, 6 field, 7 sound, 8 video
// (the last present of the components, tested in that order). -1 when the
// text is not a JSON object.
int ContenidoDocumento(const QString& sTexto);

struct TResultadoPegado {
    bool fDocumento = false;    // JSON with "copiado"
    bool fRechazado = false;    // a refusal stopped the paste
    bool fPegado = false;       // something was added to the study
    bool fComprobado = false;   // the whole-study check ran
    bool fEstilos = false;      // styles came with it (the temporary list was used)
    bool fCampos = false;       // answer fields were pasted
    int nPreAct = 0;            // the target question used (the header's or footer's on those)
    QString sSeleccion;         // component-list text of the pasted component
};

// Pastes the document into page nPag (-1 header, -2 footer) with the current
// question nPreAct (0 none): the reading, its refusals, the renames, the
// modified mark and the check; the views are the caller's. sTitulo captions
// the "No existe pregunta sobre la que pegar" information.
TResultadoPegado PegaDocumento(const QString& sTexto, int nPag, int nPreAct, const QString& sTitulo);

// The question a component goes to: nPreAct, or question 1 of an ordinary
// page that holds exactly one; 0 when none.
int PreguntaDestino(int nPag, int nPreAct);
