#pragma once
// What a creation assistant added to the study when it was created (a text
// component, fields registered from a registry count on), so that closing it
// without Aceptar (Cancelar, Escape, the close box) takes it out again and
// leaves the study as it was.
class TTexto;

class TCreacionAsistente {
public:
    // Starts a record: the registry count, the study's component counters
    // and its modified mark as they are now.
    TCreacionAsistente();

    // The text component the dialog has just added (NuevoTexto) to page
    // nPag, question nPreg (-1 and -2: header and footer).
    void Texto(int nPag, int nPreg, const TTexto* pTexto);

    // Aceptar: what was made stays.
    void Acepta() { fHecho = true; }
    // Removes what was made, unless Acepta or Deshaz ran before: the text by
    // identity wherever it stands in its question, the registry entries from
    // the recorded count on (last first). The counters and the modified mark
    // go back only when nothing else was numbered or changed meanwhile.
    void Deshaz();
    bool Hecho() const { return fHecho; }

    int NumVarAnt() const { return nNumVarAnt; }

private:
    bool fHecho = false;
    int nNumVarAnt = 0;
    int nPag = 0, nPreg = 0;
    const TTexto* pTexto = nullptr;
    int nID = 0, nTex = 0;
    bool fModificado = false;
    bool fEstudio = false;
};
