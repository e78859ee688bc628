#pragma once
// "Seleccionar variable": one field picked from the names the caller lists,
// each with the picture the caller gives it.
#include <QDialog>

class QGroupBox;
class QPushButton;
class TImageList;
class TImageListBox;

class TFormSelVar : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelVar(QWidget* parent = nullptr);

    QGroupBox* GrupoVariables;
    TImageListBox* ImageListVar;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    TImageList* BolasNuevas;   // the type pictures the list draws from

    // A field name with picture nImagen of BolasNuevas.
    void Anadir(const QString& sNombre, int nImagen);
    QString Seleccion() const;   // empty when nothing is selected
};
