#pragma once
// "Grupos de códigos" ("Grupos de textos" for an item table): one row per
// group number the owner's codes use, with its title in every language, its
// condition, fixed place and order inside the group. Aceptar rewrites the
// owner's whole group list.
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QPushButton;

class TFormGrupCod : public QDialog {
    Q_OBJECT
public:
    // For the answer field Vari (Tabla -1) or the item table Tabla (Vari -1),
    // one row per number of lista in its order.
    TFormGrupCod(QWidget* formPadre, int Vari, int Tabla, const QList<int>& lista);

    static int FijoDeTexto(const QString& s);
    static int OrdenDeTexto(const QString& s);

    // Validates every row and rewrites the owner's groups; false keeps the
    // dialog open on the failing row.
    bool Aceptar();
    void btnAceptarClick();
    void Copiar();
    void Pegar();
    void Calculadora();
    void EditarHTML();
    void Referencias();
    void btnAyudaClick();
    QLineEdit* EditorTexto() const;
    void AbrirEn(int c, int r);

    TAdvStringGrid* gridcod = nullptr;
    TEdicionGrid* edicion = nullptr;
    QPushButton *btnCopiar = nullptr, *btnPegar = nullptr, *btnCalculadora = nullptr, *btnReferencias = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr, *btnHTML = nullptr;

    QList<int> ListGrupo;
    int nVar = -1;
    int nTab = -1;
    int nIdiomas = 4;

private:
    void PonerTextoEditor(const QString& s);
    TParamGrid param;
};
