#pragma once
// "Seleccionar Tabla-Campo": an auxiliary table with its result field, the
// fields to show and the order field, picked from lists.
#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;

class TFormSelTabCam : public QDialog {
    Q_OBJECT
public:
    TFormSelTabCam(QWidget* padre, const QString& sTab, const QString& sCMostrar, const QString& sCObtener,
                   const QString& sCOrden);

    void ComboTabChange();
    // The fields to show: the selected ones in list order, every listed one
    // when none is selected.
    QString CamposAMostrar() const;

    QString sTabla, sCampMostrar, sCampObtener, sCampOrden;
    QComboBox *ComboTab = nullptr, *ComboCampo = nullptr, *ComboOrden = nullptr;
    QListWidget* Listcampos = nullptr;
    QPushButton *btnAyuda = nullptr, *btnAceptar = nullptr, *btnCancelar = nullptr;
};
