// Pure helpers of the page designer: element ids, percent and pixel
// conversions, language choice, image boxes, console messages, HTML
// cleaning and the automatic layout. No DOM here.
(function (raiz) {
  'use strict';
  var DB = {};

  // ---- element ids --------------------------------------------------------
  var CLASES = { texto: 'TEXTO', img: 'IMG', audio: 'AUDIO', video: 'VIDEO' };

  DB.idPregunta = function (nP) { return 'DIV_PREG_' + nP; };
  DB.idCampo = function (sNom) { return 'DIV_VAR_' + sNom; };
  // sClase: texto, img, audio or video; nP -1 the header, -2 the footer.
  DB.idComponente = function (sClase, nP, n) {
    var sDonde = nP === -1 ? 'ENCABEZADO_' : nP === -2 ? 'PIE_' : 'PREG_' + nP + '_';
    return 'DIV_' + CLASES[sClase] + '_' + sDonde + n;
  };
  DB.idImagenInterna = function (nP, n) { return 'IMG_PREG_' + nP + '_' + n; };

  function entero(s) { return /^-?\d+$/.test(s) ? parseInt(s, 10) : null; }

  // The parts of an id, or null when it names nothing the designer draws.
  DB.leeId = function (sId) {
    if (typeof sId !== 'string') return null;
    var m;
    if (sId === 'DIV_SELECTOR') return { clase: 'selector' };
    if (sId.indexOf('DIV_VAR_') === 0 && sId.length > 8) return { clase: 'campo', nom: sId.substring(8) };
    if (sId.indexOf('DIV_TXTTI_') === 0 && sId.length > 10) return { clase: 'txtti', nom: sId.substring(10) };
    if (sId.indexOf('DIV_PIETI_') === 0 && sId.length > 10) return { clase: 'pieti', nom: sId.substring(10) };
    if (sId.indexOf('DIV_TABITEM_') === 0) return { clase: 'tabitem', nom: sId.substring(12) };
    if ((m = /^DIV_PREG_(-?\d+)$/.exec(sId))) return { clase: 'pregunta', preg: parseInt(m[1], 10) };
    if ((m = /^DIV_(TEXTO|IMG|AUDIO|VIDEO)_(ENCABEZADO|PIE|PREG_(-?\d+))_(\d+)$/.exec(sId))) {
      var sClase = { TEXTO: 'texto', IMG: 'img', AUDIO: 'audio', VIDEO: 'video' }[m[1]];
      var nP = m[2] === 'ENCABEZADO' ? -1 : m[2] === 'PIE' ? -2 : entero(m[3]);
      return { clase: sClase, preg: nP, n: parseInt(m[4], 10) };
    }
    return null;
  };

  // ---- widgets -------------------------------------------------------------
  // The label a widget field is shown with (display method and field type as
  // the component list names them), or null for an ordinary field.
  var WIDGETS = [[5, [5], 'Regla '], [6, [5], 'Supermercado '], [9, [5], 'Supermercado '], [7, [5], 'Podium '],
    [8, [3], 'Regla Caras '], [10, [5], 'Ranking '], [14, [5], 'Flash '], [15, [5], 'Slider '], [17, [5, 2, 1], '']];
  DB.etiquetaWidget = function (met, tip, sNom) {
    met = DB.numero(met, -1); tip = DB.numero(tip, -1);
    for (var i = 0; i < WIDGETS.length; i++)
      if (WIDGETS[i][0] === met && WIDGETS[i][1].indexOf(tip) >= 0) return WIDGETS[i][2] + String(sNom === undefined ? '' : sNom);
    return null;
  };

  // ---- numbers -------------------------------------------------------------
  // Half up, also for negative halves (-2.5 -> -2).
  DB.redondea = function (x) { return Math.floor(x + 0.5); };
  // Study flags and numbers may come as texts: "0" is off.
  DB.numero = function (v, nDefecto) {
    var n = typeof v === 'number' ? v : parseFloat(v);
    return isFinite(n) ? n : (nDefecto === undefined ? 0 : nDefecto);
  };
  DB.activo = function (v) { return DB.numero(v) !== 0 || v === true; };
  DB.aPixeles = function (nPct, nTotal) { return DB.redondea(DB.numero(nPct) * DB.numero(nTotal) / 100); };
  // null when the total is not above 0 (no report can be made).
  DB.aPorcentaje = function (nPx, nTotal) {
    nTotal = DB.numero(nTotal);
    if (!(nTotal > 0)) return null;
    return DB.redondea(DB.numero(nPx) * 100 / nTotal);
  };
  // The CSS border of an item table ("borde", "wborde", "tborde" and the
  // colour "bcolor", blue-green-red): empty when it has none; an unknown or
  // empty type is drawn solid.
  var aTiposBorde = ['solid', 'dotted', 'dashed', 'double', 'groove', 'ridge', 'inset', 'outset'];
  DB.bordeTabla = function (t) {
    if (!t || !DB.activo(t.borde)) return '';
    var nAncho = DB.numero(t.wborde);
    if (!(nAncho > 0)) return '';
    var sTipo = aTiposBorde.indexOf(t.tborde) >= 0 ? t.tborde : 'solid';
    var n = DB.numero(t.bcolor);
    var sColor = '#' + ('00000' + (((n & 0xFF) << 16) | (n & 0xFF00) | ((n >> 16) & 0xFF)).toString(16)).slice(-6);
    return nAncho + 'px ' + sTipo + ' ' + sColor;
  };

  DB.limita = function (v, nMin, nMax) { return nMax < nMin ? nMin : Math.min(Math.max(v, nMin), nMax); };
  // A box of w x h moved to (x, y) and kept inside W x H.
  DB.limitaCaja = function (x, y, w, h, W, H) {
    return { x: DB.limita(x, 0, W - w), y: DB.limita(y, 0, H - h) };
  };

  // ---- languages -----------------------------------------------------------
  // txts: [{id, trad}]. The text in nIdioma, else in the default language
  // (defecto true), else "".
  DB.textoIdioma = function (txts, nIdioma, nDefecto) {
    var buscar = function (n) {
      if (!txts || !txts.length) return null;
      for (var i = 0; i < txts.length; i++)
        if (txts[i] && DB.numero(txts[i].id) === DB.numero(n) && txts[i].trad !== undefined && txts[i].trad !== '')
          return String(txts[i].trad);
      return null;
    };
    var s = buscar(nIdioma);
    if (s !== null) return { texto: s, defecto: false };
    s = buscar(nDefecto === undefined ? 1 : nDefecto);
    if (s !== null) return { texto: s, defecto: DB.numero(nIdioma) !== DB.numero(nDefecto === undefined ? 1 : nDefecto) };
    return { texto: '', defecto: false };
  };

  // ---- image box -----------------------------------------------------------
  // Where an image of iw x ih goes in a frame of bw x bh (pixels) with the
  // node's flags auto (fit), prop (keep proportions), cent (centred).
  DB.cajaImagen = function (iw, ih, bw, bh, img) {
    iw = DB.numero(iw); ih = DB.numero(ih);
    var fAuto = DB.activo(img && img.auto), fProp = DB.activo(img && img.prop), fCent = DB.activo(img && img.cent);
    var w = iw, h = ih;
    if (!(iw > 0 && ih > 0)) { w = bw; h = bh; }
    else if (fAuto && fProp) {
      var r = Math.min(bw / iw, bh / ih);
      w = DB.redondea(iw * r); h = DB.redondea(ih * r);
    } else if (fAuto) { w = bw; h = bh; }
    var x = 0, y = 0;
    if (fCent) { x = DB.redondea((bw - w) / 2); y = DB.redondea((bh - h) / 2); }
    return { x: x, y: y, w: w, h: h };
  };

  // ---- messages ------------------------------------------------------------
  // JSON whose strings can hold no "(" or ")": the program finds commands
  // anywhere in a message and cuts at the first "(" and the last ")".
  DB.json = function (v) {
    return JSON.stringify(v).replace(/\(/g, '\\u0028').replace(/\)/g, '\\u0029')
      .replace(/\u2028/g, '\\u2028').replace(/\u2029/g, '\\u2029');
  };
  // The one writer of every message of the designer and the simulator.
  DB.mensaje = function (sOrden, v) {
    switch (sOrden) {
      case 'procesaObj': return 'dise.procesaObj(' + DB.json(v) + ')';
      case 'actTexto': return 'dise.actTexto(' + DB.json(v) + ');';
      case 'rwd.actTexto': return 'dise.rwd.actTexto(' + DB.json(v) + ');';
      case 'finrecalc': return 'dise.finrecalc(' + DB.json(v) + ')';
      case 'visCSS': return 'dise.visCSS(' + String(v).replace(/[()]/g, '') + ')';
      case 'hotkey': return 'dise.hotkey(' + String(v).replace(/[()]/g, '') + ')';
      case 'actvis': return 'actvis(' + (String(v).replace(/[^123]/g, '').charAt(0) || '1') + ')';
      // The simulator's: v is [page, responsive] for CargarNuevaPag, a record otherwise.
      case 'simul.CargarNuevaPag':
        return 'simul.CargarNuevaPag(' + Math.max(1, Math.floor(DB.numero(v && v[0], 1))) + (v && v[1] ? ',1' : '') + ')';
      case 'simul.guardarSimul': return 'simul.guardarSimul(' + DB.json(v) + ')';
      case 'simul.visualizarDatos': return 'simul.visualizarDatos(' + DB.json(v) + ')';
    }
    return { editando: 'dise.editando_texto()', saliendo: 'dise.salir_editando_texto()',
      editTexto: 'dise.editTexto()', editRefer: 'dise.editRefer()', cargado: 'dise.cargado()',
      recarga: 'diserwd.recarga()', foco: 'recuperarfoco()', 'simul.cargado': 'simul.cargado()',
      'simul.SalirSimul': 'simul.SalirSimul()', 'simul.IniciarSimul': 'simul.IniciarSimul()' }[sOrden] || '';
  };
  // A component report with integers only; null when a value is not finite.
  DB.informe = function (sNom, sTipo, x, y, w, h) {
    var a = [x, y, w, h];
    for (var i = 0; i < 4; i++) if (!isFinite(a[i])) return null;
    return { nom: sNom, tipo: sTipo, posx: DB.redondea(x), posy: DB.redondea(y),
      longx: DB.redondea(w), longy: DB.redondea(h) };
  };

  // ---- HTML cleaning ---------------------------------------------------------
  var TAGS_FUERA = /^(script|iframe|object|embed|frame|frameset|base|meta|link)$/i;
  var RE_ETIQUETA = /<(\/?)([a-zA-Z][^\s\/>]*)((?:[^>"']|"[^"]*"|'[^']*')*)>|<!--[\s\S]*?-->/g;
  var RE_ATRIB = /([^\s"'>\/=]+)(?:\s*=\s*("[^"]*"|'[^']*'|[^\s"'>]+))?/g;
  function decodifica(s) {
    return s.replace(/&#x([0-9a-f]+);?/gi, function (t, h) { return String.fromCharCode(parseInt(h, 16)); })
      .replace(/&#(\d+);?/g, function (t, d) { return String.fromCharCode(parseInt(d, 10)); })
      .replace(/&colon;/gi, ':').replace(/&tab;/gi, '\t').replace(/&newline;/gi, '\n');
  }
  function urlPeligrosa(sValor) {
    var s = decodifica(sValor).replace(/[\u0000-\u0020]+/g, '').toLowerCase();
    return /^(javascript|vbscript|data:text\/html)/.test(s) || s.indexOf('javascript:') === 0;
  }
  function limpiaAtributos(sAtribs, info) {
    var sFuera = '', m;
    RE_ATRIB.lastIndex = 0;
    while ((m = RE_ATRIB.exec(sAtribs)) !== null) {
      var sNom = m[1], sVal = m[2];
      if (/^on/i.test(sNom)) { info.codigo = true; continue; }
      if (sVal !== undefined) {
        var sBruto = /^["']/.test(sVal) ? sVal.substring(1, sVal.length - 1) : sVal;
        if (/^(href|src|action|formaction|xlink:href|data|srcdoc)$/i.test(sNom) && urlPeligrosa(sBruto)) {
          info.codigo = true; continue;
        }
        if (/^srcdoc$/i.test(sNom)) { info.codigo = true; continue; }
        sFuera += ' ' + sNom + '=' + (/^["']/.test(sVal) ? sVal : '"' + sVal + '"');
      } else sFuera += ' ' + sNom;
    }
    return sFuera;
  }
  // The HTML without scripts, on* attributes and javascript: links; info.codigo
  // tells whether anything was taken out.
  DB.analizaHtml = function (sHtml) {
    var info = { html: '', codigo: false };
    sHtml = sHtml === undefined || sHtml === null ? '' : String(sHtml);
    var sFuera = '', nUlt = 0, m, sSaltar = null;
    RE_ETIQUETA.lastIndex = 0;
    while ((m = RE_ETIQUETA.exec(sHtml)) !== null) {
      var sAntes = sHtml.substring(nUlt, m.index);
      nUlt = RE_ETIQUETA.lastIndex;
      if (sSaltar) {
        if (m[1] === '/' && m[2].toLowerCase() === sSaltar) sSaltar = null;
        continue;
      }
      sFuera += sAntes;
      if (m[2] === undefined) continue;   // comment
      if (TAGS_FUERA.test(m[2])) {
        info.codigo = true;
        if (!m[1] && /^(script|iframe|object)$/i.test(m[2]) && !/\/\s*$/.test(m[3])) sSaltar = m[2].toLowerCase();
        continue;
      }
      if (/^style$/i.test(m[2]) && !m[1]) { sSaltar = 'style'; continue; }
      sFuera += '<' + m[1] + m[2] + (m[1] ? '' : limpiaAtributos(m[3], info)) + (/\/\s*$/.test(m[3]) && !m[1] ? '/' : '') + '>';
    }
    if (!sSaltar) sFuera += sHtml.substring(nUlt);
    info.html = sFuera;
    return info;
  };
  DB.limpiaHtml = function (sHtml) { return DB.analizaHtml(sHtml).html; };

  // ---- automatic layout --------------------------------------------------------
  function opcion(o, k) { var n = DB.numero(o && o[k], -1); return n; }
  function nodoDeRef(preg, ref) {
    var n = DB.numero(ref && ref.id) - 1, lista = { V: 'vars', T: 'txts', I: 'imgs', S: 'sons', X: 'vids' }[ref && ref.tip];
    if (!lista || !preg[lista] || n < 0 || n >= preg[lista].length) return null;
    return { tip: ref.tip, nodo: preg[lista][n] };
  }
  // Questions of a page's tree: [[q1 refs], [q2 refs]] or [[[q1 refs], ...]].
  function arbolPagina(flujo) {
    if (flujo && flujo.length === 1 && Array.isArray(flujo[0]) && flujo[0].length && Array.isArray(flujo[0][0]))
      return flujo[0];
    return Array.isArray(flujo) ? flujo : [];
  }
  // doc: {paginas, flujos, opciones {alto, ancho, sep, x, y}}; medir(tipo, nodo,
  // anchoPct, preg) (nodo: the item table for 'txtti' and 'pieti') gives a height in percent of the question. Returns the
  // array that "dise.finrecalc(" carries.
  DB.autoPosiciona = function (doc, medir) {
    var o = doc.opciones || {}, nX = opcion(o, 'x'), nY = opcion(o, 'y'), nAncho = opcion(o, 'ancho'),
      nSep = opcion(o, 'sep'), fAlto = DB.numero(o.alto) === 1;
    var aRes = [];
    var paginas = doc.paginas || [], flujos = doc.flujos || [];
    for (var ip = 0; ip < paginas.length; ip++) {
      var pag = paginas[ip] || {}, arbol = arbolPagina(flujos[ip]);
      var rPag = { gnpag: pag.gnpag, pregs: [] };
      var pregs = pag.pregs || [];
      for (var iq = 0; iq < pregs.length; iq++) {
        var preg = pregs[iq] || {}, refs = arbol[iq] || [];
        var rPreg = { txts: [], vars: [], imgs: [] };
        var nAbajo = null;
        var coloca = function (nodo, tipo, nodoMedido) {
          var c = { x: DB.numero(nodo.x), y: DB.numero(nodo.y), lx: DB.numero(nodo.lx), ly: DB.numero(nodo.ly) };
          if (nX !== -1) c.x = nX;
          if (nAncho !== -1) c.lx = nAncho;
          if (nAbajo === null) { if (nY !== -1) c.y = nY; }
          else if (nSep !== -1) c.y = nAbajo + nSep;
          if (fAlto && medir) {
            var h = DB.numero(medir(tipo, nodoMedido || nodo, c.lx, preg), -1);
            if (h >= 0) c.ly = DB.redondea(h);
          }
          nAbajo = c.y + c.ly;
          return c;
        };
        for (var ir = 0; ir < refs.length; ir++) {
          var ref = refs[ir];
          if (ref && ref.tip === 'TI' && preg.tabitems) {
            var t = preg.tabitems;
            var p = coloca({ x: t.pposx, y: t.pposy, lx: t.plongx, ly: t.plongy }, 'txtti', t);
            var pie = { x: t.pieposx, y: t.pieposy, lx: t.pielongx, ly: t.pielongy };
            if (t.txtpie) pie = coloca(pie, 'pieti', t);
            rPreg.tipo = 2;
            rPreg.tabitems = { pposx: p.x, pposy: p.y, plongx: p.lx, plongy: p.ly,
              pieposx: DB.numero(pie.x), pieposy: DB.numero(pie.y), pielongx: DB.numero(pie.lx), pielongy: DB.numero(pie.ly) };
            continue;
          }
          var r = nodoDeRef(preg, ref);
          if (!r || !r.nodo) continue;
          if (r.tip === 'S' || r.tip === 'X') continue;   // sounds and videos stay
          if (r.tip === 'V' && DB.activo(r.nodo.oculta)) continue;
          var c = coloca(r.nodo, r.tip);
          if (r.tip === 'T') { c.tex = DB.numero(r.nodo.tex); rPreg.txts.push({ tex: c.tex, x: c.x, y: c.y, lx: c.lx, ly: c.ly }); }
          else rPreg[r.tip === 'V' ? 'vars' : 'imgs'].push({ nom: String(r.nodo.nom), x: c.x, y: c.y, lx: c.lx, ly: c.ly });
        }
        rPag.pregs.push(rPreg);
      }
      aRes.push(rPag);
    }
    return aRes;
  };

  raiz.DisenoBase = DB;
  if (typeof module !== 'undefined' && module.exports) module.exports = DB;
})(typeof window !== 'undefined' ? window : this);
