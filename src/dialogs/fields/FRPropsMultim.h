#pragma once
// The name of a video, sound or image component: checked against every name
// of the study and carried through it on "&Aceptar".
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class TImagen;
class TSonido;
class TVideo;

class TFormPropsMultim : public QDialog {
    Q_OBJECT
public:
    explicit TFormPropsMultim(QWidget* parent = nullptr);

    QString sVarAnt;   // the name before editing

    QLabel* Label1;
    QLineEdit* EditNomVar;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void MostrarVideo(TVideo* V);
    void MostrarSonido(TSonido* V);
    void MostrarImagen(TImagen* V);
    // False (the dialog stays open) when the name check refused the name.
    bool Aceptar();
    void btnAceptarClick();

    int NumRegistro() const { return nVar; }

private:
    TVideo* Vid = nullptr;
    TSonido* Son = nullptr;
    TImagen* Img = nullptr;
    int nVar = -1;   // registry number; -1 when not registered
    void Preparar(const QString& sCaption, const QString& sEtiqueta, const QString& sNombre);
};
