#pragma once
// The cell editing of one dialog's grids: the editors laid over the current
// cell (a borderless text box per grid, named drop-downs, an optional
// multi-line box, companion controls), their keys, exit handler and commit,
// the move SigCelda, and Copy, Paste and Delete, all driven by each grid's
// TParamGrid. The commit sentinel `tecla` is shared by every editor of the dialog.
#include "platform/OperacionesGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPlainTextEdit;

class TEdicionGrid : public QObject {
    Q_OBJECT
public:
    // pDialogo: the dialog whose caption titles the delete question.
    explicit TEdicionGrid(QWidget* pDialogo);
    ~TEdicionGrid() override;

    // A grid and its parameters; its editors go on pPadre (the grid's parent
    // when none). Double-click, Enter, Ctrl+C and Ctrl+V are wired here.
    void AnadirGrid(TAdvStringGrid* grid, const TParamGrid& p, QWidget* pPadre = nullptr);
    // A named drop-down pick list with its items (named again: new items).
    QComboBox* AnadirLista(const QString& sNombre, const QStringList& items, QWidget* pPadre = nullptr);

    TParamGrid* Param(TAdvStringGrid* grid);   // nullptr for a grid not added
    QLineEdit* EditTexto(TAdvStringGrid* grid) const;
    QPlainTextEdit* Memo(TAdvStringGrid* grid);
    QComboBox* Lista(const QString& sNombre) const;

    uint16_t tecla = 0;   // 9999 between a commit and the hiding it causes, else 0

    // The open-editor action on the grid's current cell (double-click, Enter):
    // the text box shows the cell's text selected, so that typing replaces it.
    void AbrirEditor(TAdvStringGrid* grid);
    // F2: the same, the caret after the text.
    void AbrirF2(TAdvStringGrid* grid);
    // A character typed on the grid: the editor opens with it in place of the
    // cell's text (a drop-down picks the item it starts).
    void AbrirTecleando(TAdvStringGrid* grid, const QString& sTexto);
    // Commit of the open editor of the grid: its text into the current cell.
    void Guardar(TAdvStringGrid* grid);
    // Moves the current cell by the steps (wrapping, clamped) and opens the editor there.
    void SigCelda(TAdvStringGrid* grid, int nIncCol, int nIncFil);
    // Leaves the open editor as a loss of focus would (OK, a change of tab).
    void SalirEditor();
    QWidget* EditorAbierto() const;
    TAdvStringGrid* GridAbierto() const;

    void Copiar(TAdvStringGrid* grid);
    void Pegar(TAdvStringGrid* grid);
    void Eliminar(TAdvStringGrid* grid);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    struct TGridEditado;
    TGridEditado* Buscar(const TAdvStringGrid* grid) const;
    TGridEditado* DuenoDe(const QObject* editor) const;
    void Salir(TGridEditado& g);
    void GuardarEn(TGridEditado& g);
    void DarFocoAlGrid(TGridEditado& g);
    bool TeclaEditor(TGridEditado& g, QWidget* editor, const QKeyEvent& k);
    QWidget* Editor(TGridEditado& g, const TEditorColumna& ed);
    void Preparar(QWidget* editor);
    void Abrir(TAdvStringGrid* grid, const QString* psTecleado, bool fSeleccionar);

    QPointer<QWidget> pDialogo;
    std::vector<std::unique_ptr<TGridEditado>> grids;
    std::map<QString, QPointer<QComboBox>> listas;
    TGridEditado* gAbierto = nullptr;   // the grid whose editor is shown
    QPointer<QWidget> pAbierto;         // that editor
    QPointer<QWidget> pCompanero;       // its companion, when shown
    bool fSaliendo = false;
};
