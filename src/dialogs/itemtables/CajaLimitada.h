#pragma once
// A single-line box whose length limit bounds what the user types only: a
// text set by the program (from the model, a paste of a subtable) is kept whole.
#include <QKeyEvent>
#include <QLineEdit>

class TCajaLimitada : public QLineEdit {
public:
    explicit TCajaLimitada(int nLimite, QWidget* padre = nullptr) : QLineEdit(padre), nLimite(nLimite) {}
    int Limite() const { return nLimite; }

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        const QString s = e->text();
        const bool fImprime = !s.isEmpty() && s.at(0).isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (fImprime && text().size() - selectedText().size() + s.size() > nLimite) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

private:
    int nLimite;
};
