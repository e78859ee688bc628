#pragma once
// "Configurar ejecución": the plain pages with the executions of the macros
// between them, each with its identifier values; runs the design, restores
// the templates and rebuilds the default design.
#include "dialogs/wizards/DisenoMacros.h"

#include <QDialog>
#include <QTreeWidget>

class QPushButton;
class TImageList;
class TImageListBox;
class TFormEjeMacros;

// The design tree: one root per node; only executions are dragged.
class TArbolEje : public QTreeWidget {
    Q_OBJECT
public:
    TArbolEje(TFormEjeMacros* f, QWidget* padre);

protected:
    void mouseMoveEvent(QMouseEvent* e) override;
    void startDrag(Qt::DropActions acciones) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TFormEjeMacros* form;
};

class TFormEjeMacros : public QDialog {
    Q_OBJECT
public:
    explicit TFormEjeMacros(QWidget* AOwner);

    TImageListBox* lbmacros = nullptr;
    TArbolEje* ArbolEje = nullptr;
    QPushButton *btnAnadir = nullptr, *btnMenos = nullptr, *btnEditarVal = nullptr, *btneditarTotVal = nullptr;
    QPushButton *btnEjecutar = nullptr, *btnRecuperar = nullptr, *btnLimpiar = nullptr;
    QPushButton *btnAceptar = nullptr, *btnCancelar = nullptr, *bitAyuda = nullptr;
    TImageList* BolasNuevas = nullptr;

    TDisenoMacros Diseno;        // the nodes, in tree order
    int NodoDrag = -1;           // the node being dragged
    int mx = 0, my = 0;          // last mouse position over the tree
    bool fLimpiar = false;

    void FormShow();
    void btnAnadirClick();
    void btnMenosClick();
    void ArbolEjeMouseMove(int x, int y);
    void ArbolEjeStartDrag();
    bool ArbolEjeDragOver(QObject* origen, int nSobre);
    void ArbolEjeEndDrag(int nSobre);
    void ArbolEjeChange();
    void ArbolEjeDblClick();
    void btneditarTotValClick();   // "&Editar valores": the selected execution's values
    void btnEditarValClick();      // "Definir por rejilla": every execution in one grid
    void btnEjecutarClick();
    void btnRecuperarClick();
    void btnLimpiarClick();
    void btnAceptarClick();

    // The design's operations on the tree's nodes.
    int SiguienteEjecucion(const QString& sNomMacro) const;
    void GuardaDiseno();
    bool CompruebaValores() const;
    bool CompruebaContiguas() const;
    void RefrescaDiseno();
    // The last node whose text is the name; -1 when none.
    int BuscaNodoPantalla(const QString& sNombre) const;

    // The selected node, -1 when none; a node made current and shown.
    int NodoSel() const;
    void SeleccionaNodo(int i);
    void MuestraArbol(int nSel);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ListaMacros();
    bool fMostrado = false;
};
