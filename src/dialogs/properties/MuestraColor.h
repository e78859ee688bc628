#pragma once
// A clickable colour sample: a press (any button) runs alPulsar.
#include "common/EstilosTexto.h"

#include <QFrame>
#include <functional>

class TMuestraColor : public QFrame {
public:
    explicit TMuestraColor(QWidget* parent = nullptr);
    TColor Color() const { return cColor; }
    void SetColor(TColor c);
    std::function<void()> alPulsar;

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    TColor cColor = 0;
};
