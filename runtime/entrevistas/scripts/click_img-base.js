// The zones of the image-zone page as data, with no page: reading the four
// lists, writing them back and the answer message, rectangles and hits.
var ZonasMapa = (function () {
  "use strict";

  function partir(s) {
    return (s === undefined || s === null || s === "") ? [] : String(s).split("#");
  }

  // A list item without "#".
  function limpio(s) {
    return String(s === undefined || s === null ? "" : s).replace(/#/g, " ");
  }

  // Corners in any order: x1 < x2 and y1 < y2, whole pixels.
  function normaliza(x1, y1, x2, y2) {
    return {
      x1: Math.round(Math.min(x1, x2)), y1: Math.round(Math.min(y1, y2)),
      x2: Math.round(Math.max(x1, x2)), y2: Math.round(Math.max(y1, y2))
    };
  }

  // The zones of the four lists; a rectangle that is not four numbers is left out
  // together with its code, tooltip and text.
  function leer(zonas, codigos, tools, textos) {
    var r = [], pos = partir(zonas), cods = partir(codigos), tls = partir(tools), txts = partir(textos);
    for (var i = 0; i < pos.length; i++) {
      var n = pos[i].split(",").map(function (v) { return Number(v.trim()); });
      if (n.length !== 4 || n.some(function (v) { return v === "" || !isFinite(v); })) continue;
      var z = normaliza(n[0], n[1], n[2], n[3]);
      z.cod = cods[i] || "";
      z.tool = tls[i] || "";
      z.txt = txts[i] || "";
      r.push(z);
    }
    return r;
  }

  function escribir(lista) {
    return {
      pos: lista.map(function (z) { return [z.x1, z.y1, z.x2, z.y2].join(","); }).join("#"),
      tools: lista.map(function (z) { return limpio(z.tool); }).join("#"),
      cods: lista.map(function (z) { return limpio(z.cod); }).join("#"),
      textos: lista.map(function (z) { return limpio(z.txt); }).join("#")
    };
  }

  function mensajeAceptar(lista) { return "mapa.aceptar(" + JSON.stringify(escribir(lista)) + ")"; }
  function mensajeCancelar() { return "mapa.cancelar()"; }

  // The last drawn zone under the point; -1 when none.
  function zonaEn(lista, x, y) {
    for (var i = lista.length - 1; i >= 0; i--) {
      var z = lista[i];
      if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2) return i;
    }
    return -1;
  }

  // One above the largest integer code; 1 when there is none.
  function siguienteCodigo(lista) {
    var m = 0;
    lista.forEach(function (z) { var n = parseInt(z.cod, 10); if (!isNaN(n) && n > m) m = n; });
    return String(m + 1);
  }

  // A drag shorter than this on either side is a click, not a zone.
  var nMinimo = 4;
  function esZona(z) { return z.x2 - z.x1 >= nMinimo && z.y2 - z.y1 >= nMinimo; }

  return { leer: leer, escribir: escribir, mensajeAceptar: mensajeAceptar, mensajeCancelar: mensajeCancelar,
           normaliza: normaliza, zonaEn: zonaEn, siguienteCodigo: siguienteCodigo, esZona: esZona };
})();
