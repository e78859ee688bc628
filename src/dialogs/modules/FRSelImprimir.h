#pragma once
// Which optional parts the Word export of the questionnaire contains.
#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TFormSelImprimir : public QDialog {
    Q_OBJECT
public:
    static constexpr int nFlags = 18;
    explicit TFormSelImprimir(QWidget* padre = nullptr);

    QGroupBox* GroupBox1;
    QCheckBox *chkFiltros, *chkSaltos, *chkControles, *chkrefer, *chkvaldef, *chkreftxt, *chkInciinicio,
        *chkincifinal, *chkobs, *chktarjetas, *chkReftabitems, *ChkRotVar, *ChkRotFilTab, *ChkRotCodTab, *ChkTextExt,
        *ChkCondCod, *ChkCondFilTab, *ChkCondCodTab;
    QCheckBox* ChkTodo;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    // The 18 boxes in the order the export takes them.
    std::array<QCheckBox*, nFlags> Casillas() const;
    std::array<bool, nFlags> Flags() const;
    void ChkTodoClick();
    void btnAceptarClick();
};
