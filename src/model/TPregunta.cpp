/*
 * Gives a question its starting colour from the open study, drops its media from the registries at
 * the end, and creates its seldom set members on first write.
 */
#include "model/TPregunta.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

TPregunta::TPregunta(const QString& sNom, int nNumPregunta) : nPregunta(nNumPregunta), sNomPre(sNom)
{
    if (const TEstudioQue* e = DameEstudio()) color = e->ColorPreInac;
}

TPregunta::~TPregunta()
{
    // The registries let go first: the owning lists free the media after this body.
    for (const auto& i : ListImg) QuitaImagenRegistro(IndiceRegistro(i.get()));
    for (const auto& s : ListSon) QuitaSonidoRegistro(IndiceRegistro(s.get()));
    for (const auto& v : ListVideo) QuitaVideoRegistro(IndiceRegistro(v.get()));
}

const TPreguntaExtra& TPregunta::DameExtra() const
{
    static const TPreguntaExtra vacio;
    return extra ? *extra : vacio;
}

TPreguntaExtra& TPregunta::CreaExtra()
{
    if (!extra) extra = std::make_unique<TPreguntaExtra>();
    return *extra;
}
