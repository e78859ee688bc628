#pragma once
// A collapsible side bar with a caption, and a menu of items that carry a
// level: a section header shows or hides the items of its level.
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class TAdvNavBar : public QWidget {
    Q_OBJECT
public:
    TAdvNavBar(const QString& sCaption, int nAncho, QWidget* parent = nullptr);

    QString Caption() const { return sCaption; }
    // The bar's own area; it scrolls vertically when its content needs more
    // height than the bar has.
    QWidget* Contenido() const { return contenido; }
    QScrollArea* Desplazamiento() const { return desplazamiento; }
    bool Collapsed() const { return fColapsado; }
    void SetCollapsed(bool fColapsar);

Q_SIGNALS:
    // The collapse button was pressed (the owner decides).
    void CollapsedClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The given width, or more when the content needs it: the content is
    // never wider than its view, so it is neither cut nor scrolled sideways.
    void AjustarAncho();

    QString sCaption;
    int nAncho;
    bool fColapsado = false;
    QToolButton* btnColapsar;
    QLabel* labCaption;
    QScrollArea* desplazamiento;
    QWidget* contenido;
};

enum class TTipoItemMenu { Seccion, Comando, ComandoBoton, Texto, Check };

class TItemMenu {
public:
    TTipoItemMenu Tipo = TTipoItemMenu::Comando;
    QString sNombre;
    QString sCaption;
    int nNivel = 0;
    bool Expandido = false;   // section headers only

    bool Visible() const { return fVisible; }
    bool Enabled() const { return fEnabled; }
    bool Checked() const;
    void SetVisible(bool f);
    void SetEnabled(bool f);
    void SetChecked(bool f);
    QWidget* Control() const { return control; }
    QToolButton* BotonDesplegable() const { return botonMenu; }

private:
    friend class TAdvPolyMenu;
    bool fVisible = true;
    bool fEnabled = true;
    QWidget* control = nullptr;       // the row
    QToolButton* botonMenu = nullptr; // drop-down button of ComandoBoton
    QCheckBox* check = nullptr;
};

class TAdvPolyMenu : public QWidget {
    Q_OBJECT
public:
    explicit TAdvPolyMenu(QWidget* parent = nullptr);

    TItemMenu* Anyadir(TTipoItemMenu tipo, const QString& sNombre, const QString& sCaption, int nNivel);
    int Count() const { return int(items.size()); }
    TItemMenu* Item(int i) const { return items[size_t(i)].get(); }
    // First item of that name (object name), else of that caption; null when none.
    TItemMenu* Buscar(const QString& sNombre) const;
    int IndexOf(const TItemMenu* item) const;

    // Sets the header's state and shows or hides the items that follow it and
    // carry its level, stopping at the first item whose level is one less.
    void Expandir(TItemMenu* seccion, bool fExpandir);
    // As the user's click on a header: toggles it and reports ItemExpand.
    void Pulsar(TItemMenu* item);

Q_SIGNALS:
    void ItemExpand(TItemMenu* item);
    void ItemClick(TItemMenu* item);
    void BotonClick(TItemMenu* item);

private:
    std::vector<std::unique_ptr<TItemMenu>> items;
    QVBoxLayout* capa;
};
