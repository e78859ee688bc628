#pragma once
// "Seleccionar variable": one field picked from a list of names with their
// type icons.
#include <QDialog>

class QListWidget;
class QPushButton;

class TFormSelVar : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelVar(QWidget* parent = nullptr);

    QListWidget* ImageListVar;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // A field name with the icon of its answer type.
    void Anadir(const QString& sNombre, int nTipo);
    QString Seleccion() const;   // empty when nothing is selected
};
