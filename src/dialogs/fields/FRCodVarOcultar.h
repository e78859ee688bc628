#pragma once
// "Ocultar códigos": the codes of a field split into visible and hidden ones.
// Each item carries its code row, so two codes labelled alike are told apart.
#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QListWidget;
class QPushButton;

class TFormCodVarOcultar : public QDialog {
    Q_OBJECT
public:
    explicit TFormCodVarOcultar(QWidget* formPadre);

    // One label per code row; ilMarcas[i] 1: row i starts hidden.
    void Cargar(const QStringList& slTextos, const QList<int>& ilMarcas);
    // 1 for every row in the hidden list, 0 for the rest.
    QList<int> Marcas() const;

    void Ocultar();   // selected visible items to the end of the hidden list
    void Mostrar();   // selected hidden items to the end of the visible list
    void SeleccionarTodos(bool f);

    QListWidget* lbVisibles = nullptr;
    QListWidget* lbOcultos = nullptr;
    QPushButton *btnOcultar = nullptr, *btnMostrar = nullptr;
    QCheckBox* cbTodos = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;

private:
    int nFilas = 0;
};
