#pragma once
// The page designer frame of the main window: its browser shows dis.html,
// whose design frames take the scripts; the page reports dise.* messages.
#include "browser/ParamsSimulacion.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QTimer;
class TImagen;
class TNavegador;
class TPregunta;
class TTexto;
class TVisualComp;

// One command found in a console message of the designer page.
struct TOrdenDise {
    QString sNombre;
    QString sArgumento;
};

class TFormdisPag : public QWidget {
    Q_OBJECT
public:
    explicit TFormdisPag(QWidget* parent = nullptr);
    ~TFormdisPag() override;

    TNavegador* nav;
    QTimer* timedit;
    QTimer* TimerProps;
    int nPag = 1;
    int nPagAnt = -1;
    int nPreAct = 0;
    // Compared only, never dereferenced: the component the page last reported.
    const TVisualComp* SelVC = nullptr;
    bool FCargado = false;
    bool fEditandoTexto = false;
    bool FDevToolLoaded = false;
    bool fReload = false;
    bool fRotado = false;
    bool fRotadoAnt = false;
    bool fRecalc = false;
    QWidget* formProps = nullptr;
    QString FrameAct;   // id of the current design frame; empty before SelFrame
    QString sSegundaTecla;

    // Every script as sent: the frame id (empty for the main frame) and the
    // text. Tests record here; the browser gets the script as well.
    std::function<void(const QString& sMarco, const QString& sScript)> Sumidero;

    // 0 "disetarvik" (standard and mobile), any other "diserwd" (responsive).
    void SelFrame(int nTipo);
    // Runs the script in the current design frame.
    void EjecutaJS(const QString& sFun);
    // Runs the script in the browser's main frame.
    void EjecutaJSPrincipal(const QString& sFun);
    void SetItemNav(const QString& sParam, const QString& sValor);
    void SetItemSessionNav(const QString& sParam, const QString& sValor);
    void FireEvnt(const QString& sDiv, const QString& sEvnt);
    void HabilitarHotkeys(bool fActiva);
    // A text being edited in place reaches the model: the page ends the edit
    // and its report is awaited (nMs at most).
    void TerminarEdicionTexto(int nMs = 3000);
    void DestroyNav();

    // Study parameters and page display.
    void ParamsEstudio();
    void ParamsEstudioRWD();
    void ActCSSDise();
    void ActPag(int nPagina);
    void ActText(TTexto* Text, bool fTexto, bool fEstilo);
    void ActImg(TImagen* Img);
    void SelComp(int nTipo, const TVisualComp* VC, const TPregunta* Preg);
    void MuestraCSS(const QString& sNom);

    // Console commands of the page.
    void navConsoleMessage(const QString& sMensaje);
    static QList<TOrdenDise> OrdenesDise(const QString& sMensaje);
    void ProcesaObj(const QString& V);
    void ActTexto(const QString& obj);
    void guardarecalc(const QString& sPaginas);
    void ajustaComp(const QString& V);
    // The browser's focus event: no effect.
    void navSetFocus() {}
    void timeditTimer();
    void TimerPropsTimer();

    // Clipboard: the component chosen in the main window's component list
    // (the shown page when none is chosen). Pegar answers whether the paste
    // ran to its end (false when nothing was pasted or a refusal stopped it).
    void Copiar();
    bool Pegar(bool fActualiza);
    void Cortar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void EnviarScript(const QString& sMarco, const QString& sScript);
    void ValoresComunes();
    void EstilosYClases();
    void Orientacion(int nOrientacion);
};

// The rule of a CSS class: from "." + name to the next closing brace; empty
// when absent.
// Selector and body of a rule; the body gets a line break after every ";".
void PartesReglaCSS(const QString& sRegla, QString& sSelector, QString& sCuerpo);
// The CSS with the first occurrence of the old rule replaced by
// selector + " {" + body without line breaks + "}".
QString ReemplazaReglaCSS(const QString& sCss, const QString& sReglaVieja, const QString& sSelector,
                          const QString& sCuerpo);
// The element id of a component in the designer page (empty for none).
QString IdElementoDise(int nTipo, const TVisualComp* VC, const TPregunta* Preg);

// The question that holds the component (the header and footer questions
// included); null when none does.
TPregunta* PreguntaDeComponente(const TVisualComp* c);
// The question's 1-based position in its page; 0 when not on a page.
int PosicionEnPagina(const TPregunta* q);
