#pragma once
// The page designer frame of the main window: its browser shows dis.html,
// whose design frames take the scripts; the page reports dise.* messages.
#include <QWidget>

class TNavegador;
class TVisualComp;

class TFormdisPag : public QWidget {
    Q_OBJECT
public:
    explicit TFormdisPag(QWidget* parent = nullptr);
    ~TFormdisPag() override;

    TNavegador* nav;
    int nPag = 1;
    int nPagAnt = -1;
    int nPreAct = 0;
    TVisualComp* SelVC = nullptr;
    bool FCargado = false;
    bool FDevToolLoaded = false;
    bool fReload = false;
    QString FrameAct;   // id of the current design frame; empty before SelFrame

    // Frame 0 "disetarvik" (standard and mobile), 1 "diserwd" (responsive).
    void SelFrame(int nFrame);
    // Runs the script in the current design frame.
    void EjecutaJS(const QString& sFun);
    void navConsoleMessage(const QString& sMensaje);
    // Stops and frees the local web server.
    void DestroyNav();
};
