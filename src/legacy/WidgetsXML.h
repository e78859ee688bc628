#pragma once
// The widget blocks of a legacy answer field and its help texts, read after
// its default values on the page pass and on the macro road: Flash
// properties, ruler, shelf, podium, face scale, simple shelf, ranking,
// display flags, Flash container, slider and help.
#include "common/Paralelo.h"
#include "legacy/TablaXML.h"

#include <memory>
#include <vector>

class TVariableQue;

// On the page pass (the inline road's only pass with widgets) the ruler,
// both shelves, the ranking, the Flash container and the slider end at their
// own failure, keeping what was read, and the completed shelves write their
// player files; the macro road catches only a product's captions and writes
// nothing.
void CargaWidgetsXML(TVariableQue& v, const pugi::xml_node& n, TCaminoXML camino);

// The threads a load's reads ahead use, the reader's included: the whole
// pool but the player files' writers.
int HilosAnticipadosXML();

// The page-pass widget blocks of many fields read on other threads, ahead
// of the fields themselves, as the fields are read (with logging off). Each field then takes its own with
// Carga, as CargaWidgetsXML would read them: the player files are written
// and the study marked there, in the fields' order. A field whose read
// ahead failed, or whose name or widgets differ from what it assumed,
// reads its blocks there itself.
struct TWidgetsLeidosXML;
class TWidgetsPreviosXML {
public:
    explicit TWidgetsPreviosXML(const std::vector<pugi::xml_node>& campos);
    ~TWidgetsPreviosXML();
    TWidgetsPreviosXML(const TWidgetsPreviosXML&) = delete;
    TWidgetsPreviosXML& operator=(const TWidgetsPreviosXML&) = delete;
    // The blocks of campos[i] into v, the field read from it.
    void Carga(size_t i, TVariableQue& v);

private:
    const std::vector<pugi::xml_node>& campos;
    std::vector<std::unique_ptr<TWidgetsLeidosXML>> leidos;   // null: read in place
    std::vector<std::unique_ptr<TWidgetsLeidosXML>> usados;   // emptied, freed on a pool thread
    std::unique_ptr<TTrozosAnticipados> antes;                 // one piece per field
};
