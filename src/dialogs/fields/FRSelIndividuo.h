#pragma once
// "Selección aleatoria del individuo": the study's household-member selector
// (quota fields, age ranges, texts, styles and flags). OK checks it, removes
// the old generated questions, has them generated again and carries over
// generator numbers, code texts and translations; "Eliminar" removes it all.
#include "common/TIntegerList.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TAdvStringGrid;
class TEdicionGrid;
class TSelIndividuos;

class TFormSelIndividuo : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelIndividuo(QWidget* parent = nullptr);

    // Remembered when the dialog opened.
    QList<int> ilGeneradores;
    QStringList slVarsGenera;
    QList<int> ilIdiomas;
    QStringList slText0, slText1, slText2;
    QList<QMap<int, QString>> ilcodigos;   // texts per language of the codes of SIND_SELECCIONADO2
    bool fCodDummy = false;
    QMap<int, QString> CodDummy;           // of the first code of SIND_DUMMY

    QPlainTextEdit* MemoPreg;
    QPlainTextEdit* MemoSel;
    QPlainTextEdit* MemoSel0;
    QPushButton* btnHtmlPreg;
    QPushButton* btnHtmlSel;
    QPushButton* btnHtmlSel0;
    QLineEdit* EdtClasePre;
    QLineEdit* EdtClaseSel;
    QLineEdit* EdtClaseSel0;
    QLineEdit* EdtClaseCab;
    QPushButton* btnClasePre;
    QPushButton* btnClaseSel;
    QPushButton* btnClaseSel0;
    QPushButton* btnClaseCab;
    QListWidget* ListaVars;
    QPushButton* btnSexo;
    QPushButton* btnEdad;
    QPushButton* btnOtra;
    QPushButton* btnQuitarOtra;
    QLineEdit* EdtSexo;
    QLineEdit* EdtEdad;
    QLineEdit* EdtOtra;
    QLineEdit* EdtTxtSexo;
    QLineEdit* EdtTxtEdad;
    QLineEdit* EdtTxtOtra;
    QPushButton* btnColor;   // the colour sample
    int nColor = 0;
    TAdvStringGrid* grid;    // 0 number, 1 "Códigos", 2 "Inicio rango", 3 "Fin rango"; 4 the code's value
    TEdicionGrid* edicion;
    QWidget* PanelDefinicion;
    QLineEdit* EdtIndividuos;
    QCheckBox* ChkValDefSexo;
    QCheckBox* ChkValDefEdad;
    QCheckBox* ChkValDefOtra;
    QCheckBox* ChkAsig;
    QCheckBox* ChkOculta;
    QCheckBox* ChkHabil;
    QPushButton* btnAyuda;
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;
    QPushButton* btnEliminar;

    // Creation steps 2 to 7 from the study.
    void Mostrar();
    void ElegirVariable(QLineEdit* destino);
    void LlenarRangos(const QString& sEdad, const TSelIndividuos* sel);
    void PonColor(int n);
    void QuitarOtra();
    bool ComprobarDatos();
    // The names the generator will create are valid and free apart from the
    // old structure's own fields; otherwise its message and false.
    bool NombresGenerables();
    void btnAceptarClick();
    void btnEliminarClick();
    // Removes every selector question with its fields; their page numbers.
    TIntegerList BorrarEstructura(const TSelIndividuos& sel);

private:
    void EditorHtml(QPlainTextEdit* m, bool fSaltos);
    void ElegirEstilo(QLineEdit* caja);
};
