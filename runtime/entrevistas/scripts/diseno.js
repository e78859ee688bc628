// The page designer in both design frames: draws what the program sends,
// selects, moves and resizes components and edits texts in place; every
// change goes back to the program as a console message.
var objPagina = null;
var estilosque = null;
var varenlaz = null;
var divContenedor = null;
var encabpie = null;
var tecladoCapturado = false;

(function (global) {
  'use strict';
  var DB = global.DisenoBase;
  var fRwd = !!global.DISENO_RWD;
  var nodos = {};          // element id -> { nodo, tipo, preg (question node), idPreg }
  var seleccion = [];      // selected element ids
  var arrastre = null;     // mouse press in progress
  var teclas = null;       // key move in progress: { id: start values }
  var edicion = null;      // text being edited
  var modo = 'pagina';     // 'pagina', 'encabezado', 'pie'
  var nAnchoRwd = 0;

  function num(k, nDef) { return DB.numero(getItem(k), nDef === undefined ? 0 : nDef); }
  function jsonGuardado(sValor) {
    if (sValor === null || sValor === undefined || sValor === '') return null;
    if (typeof sValor !== 'string') return sValor;
    try { return JSON.parse(sValor); } catch (e) { return null; }
  }
  function sesion(k) { return jsonGuardado(typeof getItemSession === 'function' ? getItemSession(k) : null); }
  function idioma() { return num('IDIOMAQUE', 1); }
  function idiomaDefecto() { return num('IDIOMADEFECTO', 1); }
  var elemento = global.Dibujo.elemento, ponCaja = global.Dibujo.ponCaja;
  function oculto() {
    var fe = global.frameElement;
    return !!(fe && global.parent && global.parent.getComputedStyle(fe).display === 'none');
  }
  function enviarDise(s) { if (s) enviar(s); }

  // ---- style sheets and external files --------------------------------------
  global.cargaCSS = function (sId, sTexto) {
    if (!/^[A-Za-z][\w-]*$/.test(String(sId))) return;
    var el = document.getElementById(sId);
    if (!el) { el = document.createElement('style'); el.id = sId; document.head.appendChild(el); }
    el.textContent = desCSS(sTexto === undefined || sTexto === null ? '' : sTexto);
  };
  // Only style sheets with plain relative names: study scripts never run here.
  global.cargaExtern = function (sLista) {
    var viejos = document.querySelectorAll('link[data-extern]');
    for (var i = 0; i < viejos.length; i++) viejos[i].parentNode.removeChild(viejos[i]);
    String(sLista || '').split(';').forEach(function (s) {
      s = s.trim();
      if (!/^[\w][\w .-]*(\/[\w][\w .-]*)*\.css$/i.test(s) || s.indexOf('..') >= 0) return;
      var l = document.createElement('link');
      l.rel = 'stylesheet'; l.href = '/' + s; l.setAttribute('data-extern', '1');
      document.head.appendChild(l);
    });
  };
  global.cargarstyle = function () {};
  global.iniciadise = function () {
    var v = sesion('VARENLAZADAS');
    varenlaz = v;
  };
  global.desactivarTeclado = function (captura) { tecladoCapturado = !!captura; };
  global.playpelda = function () {
    var m = divContenedor ? divContenedor.querySelectorAll('audio,video') : [];
    for (var i = 0; i < m.length; i++) try { m[i].play(); } catch (e) {}
  };
  global.stoppelda = function () {
    var m = divContenedor ? divContenedor.querySelectorAll('audio,video') : [];
    for (var i = 0; i < m.length; i++) try { m[i].pause(); } catch (e) {}
  };

  // ---- geometry ----------------------------------------------------------------
  function altoEncabezado() { return modo === 'pagina' ? Math.max(0, num('ALTOENCABEZADOQ')) : 0; }
  function altoPie() { return modo === 'pagina' ? Math.max(0, num('ALTOPIEQ')) : 0; }
  function anchoPagina() { return fRwd ? (nAnchoRwd || num('ANCHO')) : num('ANCHO'); }
  // The area questions are placed in: the page minus the bands.
  function areaPreguntas() {
    var a = divContenedor && divContenedor.querySelector('.dz-area');
    return a ? { w: a.offsetWidth, h: a.offsetHeight } : { w: 0, h: 0 };
  }
  function contenedorDe(id) {
    var r = nodos[id];
    if (!r) return null;
    if (r.tipo === 'pregunta') return areaPreguntas();
    var p = document.getElementById(r.idPreg);
    return p ? { w: p.offsetWidth, h: p.offsetHeight } : null;
  }

  global.dimensionarContenedor = function () {
    if (!divContenedor) return;
    divContenedor.style.width = anchoPagina() + 'px';
    if (!fRwd) divContenedor.style.height = num('ALTO') + 'px';
  };

  // ---- drawing: the shared drawing plus the designer's handles ---------------------
  function textoLista(lista) { return DB.textoIdioma(lista, idioma(), idiomaDefecto()).texto; }

  // The codes of a field that shows another field's codes: from the linked
  // fields the program stores with each page (read again once it has reset
  // varenlaz), so that such a field is drawn as its origin is.
  function codigosEnlazados(sOrigen) {
    if (!sOrigen) return null;
    if (!Array.isArray(varenlaz)) varenlaz = sesion('VARENLAZADAS');
    var l = Array.isArray(varenlaz) ? varenlaz : [], s = String(sOrigen).toUpperCase();
    for (var i = 0; i < l.length; i++)
      if (l[i] && String(l[i].nomvar).toUpperCase() === s && Array.isArray(l[i].cods)) return l[i].cods;
    return null;
  }

  function registra(el, id, tipo, nodo, preg, idPreg, padre) {
    el.id = id;
    el.setAttribute('data-dz', tipo);
    nodos[id] = { nodo: nodo, tipo: tipo, preg: preg, idPreg: idPreg };
    if (padre) padre.appendChild(el);
    return nodos[id];
  }

  function manejadores(div, fAncho) {
    if (fRwd) return;
    if (fAncho) elemento('div', 'dz-asa dz-asa-e', div).setAttribute('data-asa', 'e');
    elemento('div', 'dz-asa dz-asa-s', div).setAttribute('data-asa', 's');
    if (fAncho) elemento('div', 'dz-asa dz-asa-se', div).setAttribute('data-asa', 'se');
  }

  var ctx = {
    idioma: idioma, idiomaDefecto: idiomaDefecto, enlazados: codigosEnlazados,
    selector: function () { return sesion('SELIND'); },
    registra: registra, manejadores: manejadores, rwd: fRwd, verOrden: false
  };
  function contexto() { ctx.verOrden = getItem('VERORDEN') === 'true' || getItem('VERORDEN') === true; return ctx; }
  var claseDe = Dibujo.claseDe, caja = Dibujo.caja;
  function dibujaTexto(div, n) { Dibujo.dibujaTexto(ctx, div, n); }
  function dibujaCampo(div, n) { Dibujo.dibujaCampo(ctx, div, n); }
  function dibujaMalo(padre, sId, W) { return Dibujo.dibujaMalo(padre, sId, W); }
  function dibujaPregunta(area, q, refs, iq, W, H, nOrden) { Dibujo.dibujaPregunta(contexto(), area, q, refs, W, H, nOrden); }

  function limpia() {
    nodos = {}; seleccion = []; arrastre = null; teclas = null; edicion = null;
    divContenedor.innerHTML = '';
  }

  function dibujaBase(nAlto) {
    limpia();
    global.dimensionarContenedor();
    if (!fRwd) divContenedor.style.height = nAlto + 'px';
    divContenedor.style.backgroundColor = getItem('COLORFONDO') || '';
    // The mobile look of the standard frame: touch-sized answers, one a line.
    divContenedor.classList.toggle('dz-mobile', !fRwd && String(getItem('ESTILO')) === 'MOBILE');
    return Dibujo.dibujaBase(ctx, divContenedor, nAlto, altoEncabezado(), altoPie());
  }

  function dibujaPreguntas(pregs, arbol) {
    var area = dibujaBase(num('ALTO'));
    var W = area.offsetWidth || anchoPagina(), H = fRwd ? num('ALTO') : area.offsetHeight;
    Dibujo.dibujaPreguntas(contexto(), area, pregs, arbol, W, H);
    if (fRwd) ordenaRwd(area);
  }
  function arbolPagina() {
    var a = sesion('ARBOLFLUJO');
    if (Array.isArray(a) && a.length === 1 && Array.isArray(a[0]) && (a[0].length === 0 || Array.isArray(a[0][0]))) return a[0];
    return Array.isArray(a) ? a : null;
  }

  global.mostrarNuevaPagina = function () {
    modo = 'pagina';
    if (!divContenedor) return;
    var pag = objPagina;
    if (typeof pag === 'string') pag = jsonGuardado(pag);
    dibujaPreguntas(pag && pag.pregs, arbolPagina());
    avisaCambio();
  };

  function muestraEncabPie(sClave, sModo) {
    modo = sModo;
    if (!divContenedor) return;
    var q = jsonGuardado(getItem(sClave));
    var alto = q ? DB.numero(q.ly) : 0;
    var area = dibujaBase(alto > 0 ? alto : 4);
    if (!q) return;
    var W = area.offsetWidth || anchoPagina(), H = area.offsetHeight;
    var nOrden = { n: 1 };
    var q2 = {}; for (var k in q) q2[k] = q[k];
    q2.y = 0; q2.ly = 100;
    q2.preg = sModo === 'encabezado' ? -1 : -2;
    try { dibujaPregunta(area, q2, q.arbol || null, 0, W, H, nOrden); } catch (e) { dibujaMalo(area, sClave, W); }
    var p = document.getElementById(DB.idPregunta(q2.preg));
    if (p) { p.removeAttribute('data-dz'); delete nodos[p.id]; var a = p.querySelector('.dz-asa-s'); if (a && a.parentNode === p) p.removeChild(a); }
  }
  global.mostrarEncabezado = function () { muestraEncabPie('ENCABEZADO', 'encabezado'); };
  global.mostrarPiePagina = function () { muestraEncabPie('PIE', 'pie'); };

  // ---- updates from the program ----------------------------------------------------
  global.actualizarTexto = function (sId, sTexto, estilo) {
    var r = nodos[sId], div = document.getElementById(sId);
    if (!r || !div) return;
    if (estilo && typeof estilo === 'object') {
      ['x', 'y', 'lx', 'ly', 'clase'].forEach(function (k) { if (estilo[k] !== undefined) r.nodo[k] = estilo[k]; });
      var c = contenedorDe(sId);
      if (c) caja(div, r.nodo, c.w, c.h);
      div.className = 'dz-comp dz-T' + claseDe(r.nodo) + (div.classList.contains('dz-sel') ? ' dz-sel' : '');
    }
    if (sTexto !== undefined && sTexto !== null && sTexto !== '') {
      var n = idioma(), lista = r.nodo.txts || (r.nodo.txts = []), hecho = false;
      lista.forEach(function (t) { if (DB.numero(t.id) === n) { t.trad = String(sTexto); hecho = true; } });
      if (!hecho) lista.push({ id: n, trad: String(sTexto) });
      var asas = div.querySelectorAll('.dz-asa');
      dibujaTexto(div, r.nodo);
      for (var i = 0; i < asas.length; i++) div.appendChild(asas[i]);
    }
  };

  global.redimenImagen = function (img, div) {
    if (!div || !img) return;
    var r = nodos[div.id];
    if (!r) return;
    var n = r.nodo;
    if (modo !== 'pagina') {   // the program changed the stored header or footer
      var q = jsonGuardado(getItem(modo === 'encabezado' ? 'ENCABEZADO' : 'PIE'));
      var m = /_(\d+)$/.exec(div.id);
      if (q && q.imgs && m) (q.imgs || []).forEach(function (x) { if (DB.numero(x.numimg) === parseInt(m[1], 10)) n = r.nodo = x; });
    }
    var c = DB.cajaImagen(n.tamx, n.tamy, div.offsetWidth, div.offsetHeight, n);
    ponCaja(img, c.x, c.y, c.w, c.h);
  };

  // ---- selection and reports ------------------------------------------------------
  function valores(id) {
    var r = nodos[id];
    if (!r) return null;
    var n = r.nodo;
    switch (r.tipo) {
      case 'txtti': return { x: n.pposx, y: n.pposy, lx: n.plongx, ly: n.plongy };
      case 'pieti': return { x: n.pieposx, y: n.pieposy, lx: n.pielongx, ly: n.pielongy };
      case 'pregunta': return { x: 0, y: n.y, lx: 100, ly: n.ly };
    }
    return { x: n.x, y: n.y, lx: n.lx, ly: n.ly };
  }
  function guarda(id, v) {
    var r = nodos[id], n = r.nodo;
    var k = r.tipo === 'txtti' ? ['pposx', 'pposy', 'plongx', 'plongy'] : r.tipo === 'pieti'
      ? ['pieposx', 'pieposy', 'pielongx', 'pielongy'] : ['x', 'y', 'lx', 'ly'];
    n[k[0]] = v.x; n[k[1]] = v.y; n[k[2]] = v.lx; n[k[3]] = v.ly;
    if (r.tipo === 'pregunta') { n.x = 0; n.lx = 100; }
  }
  function informa(id, sTipo, v) {
    var o = DB.informe(id, sTipo, DB.numero(v.x), DB.numero(v.y), DB.numero(v.lx), DB.numero(v.ly));
    if (o) enviarDise(DB.mensaje('procesaObj', o));
  }
  function reportable(id) { var r = nodos[id]; return !!r && r.tipo !== 'tabitem' && r.tipo !== 'selector'; }

  function marca() {
    var viejos = divContenedor.querySelectorAll('.dz-sel');
    for (var i = 0; i < viejos.length; i++) viejos[i].classList.remove('dz-sel');
    seleccion.forEach(function (id) { var el = document.getElementById(id); if (el) el.classList.add('dz-sel'); });
  }
  function selecciona(id, fAnyadir) {
    if (fAnyadir && seleccion.length && seleccion.indexOf(id) < 0 &&
        nodos[seleccion[0]] && nodos[id] && nodos[seleccion[0]].idPreg === nodos[id].idPreg && nodos[id].tipo !== 'pregunta') {
      seleccion.push(id);
    } else if (!(fAnyadir && seleccion.indexOf(id) >= 0)) seleccion = [id];
    marca();
  }

  function componenteDe(el) {
    while (el && el !== divContenedor && el !== document) {
      if (el.id && el.getAttribute && el.getAttribute('data-dz')) return el;
      el = el.parentNode;
    }
    return null;
  }
  // The id a click reports: the grid reports its first row field.
  function idInforme(el) {
    var r = nodos[el.id];
    if (r && r.tipo === 'tabitem') return el.getAttribute('data-primero');
    return el.id;
  }

  function aPct(px, total) { return DB.aPorcentaje(px, total); }

  function alPulsar(e) {
    if (e.button !== 0 || fRwd || edicion) return;
    cierraMenu();
    var el = componenteDe(e.target);
    if (!el) return;
    // No text selection while dragging; the frame still takes the keys.
    e.preventDefault();
    global.focus();
    var asa = e.target.getAttribute && e.target.getAttribute('data-asa');
    if (asa && e.target.parentNode !== el) asa = null;
    if (!asa) selecciona(el.id, e.ctrlKey);
    else selecciona(el.id, false);
    if (!reportable(el.id) && nodos[el.id] && nodos[el.id].tipo === 'selector') return;   // shown, never moved
    var ids = asa ? [el.id] : seleccion.slice();
    var inicio = {};
    ids.forEach(function (id) {
      var d = document.getElementById(id);
      inicio[id] = { x: d.offsetLeft, y: d.offsetTop, w: d.offsetWidth, h: d.offsetHeight };
    });
    arrastre = { id: el.id, asa: asa, x0: e.clientX, y0: e.clientY, ids: ids, inicio: inicio, movido: false, ctrl: e.ctrlKey };
  }

  function geometria(a, dx, dy) {
    var res = {};
    a.ids.forEach(function (id) {
      var c = contenedorDe(id), i = a.inicio[id];
      if (!c) return;
      var g = { x: i.x, y: i.y, w: i.w, h: i.h };
      if (a.asa) {
        if (a.asa !== 's') g.w = DB.limita(i.w + dx, 1, c.w - i.x);
        if (a.asa !== 'e') g.h = DB.limita(i.h + dy, 1, Math.max(1, c.h - i.y));
        if (nodos[id].tipo === 'pregunta') { g.w = c.w; g.h = Math.max(4, i.h + dy); }
      } else {
        var p = DB.limitaCaja(i.x + dx, i.y + dy, i.w, i.h, c.w, c.h);
        g.x = p.x; g.y = p.y;
        if (nodos[id].tipo === 'pregunta') g.x = 0;
      }
      res[id] = g;
    });
    return res;
  }

  function alMover(e) {
    if (!arrastre) return;
    var dx = e.clientX - arrastre.x0, dy = e.clientY - arrastre.y0;
    if (!arrastre.movido && Math.abs(dx) < 3 && Math.abs(dy) < 3) return;
    arrastre.movido = true;
    var g = geometria(arrastre, dx, dy);
    for (var id in g) { var d = document.getElementById(id); if (d) ponCaja(d, g[id].x, g[id].y, g[id].w, g[id].h); }
  }

  function alSoltar(e) {
    if (!arrastre) return;
    var a = arrastre;
    arrastre = null;
    if (!a.movido) {
      if (!a.asa && reportable(a.id)) { var sId = idInforme(document.getElementById(a.id)); var pr = nodos[a.id].primero; var v = pr ? { x: pr.x, y: pr.y, lx: pr.lx, ly: pr.ly } : valores(a.id); if (sId) informa(sId, 'C', v); }
      return;
    }
    var g = geometria(a, e.clientX - a.x0, e.clientY - a.y0);
    var orden = a.ids.filter(function (id) { return id !== a.id; }).concat([a.id]);
    orden.forEach(function (id) {
      if (!g[id] || !reportable(id)) return;
      var c = contenedorDe(id), v = valores(id), n = {};
      var px = aPct(g[id].x, c.w), py = aPct(g[id].y, c.h), pw = aPct(g[id].w, c.w), ph = aPct(g[id].h, c.h);
      if (px === null || py === null || pw === null || ph === null) return;
      if (nodos[id].tipo === 'pregunta') { px = 0; pw = 100; }
      if (a.asa) {
        n = { x: DB.numero(v.x), y: DB.numero(v.y), lx: a.asa === 's' ? DB.numero(v.lx) : pw, ly: a.asa === 'e' ? DB.numero(v.ly) : ph };
        if (nodos[id].tipo === 'pregunta') n.lx = 100;
        if (n.lx === DB.numero(v.lx) && n.ly === DB.numero(v.ly)) { redibujaCaja(id); return; }
        guarda(id, n); redibujaCaja(id);
        informa(id, 'S', n);
      } else {
        n = { x: px, y: py, lx: DB.numero(v.lx), ly: DB.numero(v.ly) };
        if (n.x === DB.numero(v.x) && n.y === DB.numero(v.y)) { redibujaCaja(id); return; }
        guarda(id, n); redibujaCaja(id);
        informa(id, 'M', n);
      }
    });
  }

  function redibujaCaja(id) {
    var d = document.getElementById(id), c = contenedorDe(id), v = valores(id);
    if (!d || !c || !v) return;
    if (nodos[id].tipo === 'pregunta') {
      ponCaja(d, 0, DB.aPixeles(v.y, c.h), c.w, Math.max(4, DB.aPixeles(v.ly, c.h)));
      return;
    }
    caja(d, v, c.w, c.h);
    var img = d.querySelector('img.dz-imagen');
    if (img) global.redimenImagen(img, d);
  }

  // ---- keys -----------------------------------------------------------------------
  function alTecla(e) {
    if (oculto() || edicion) return;
    if (e.altKey && /^[DSFTVEXL]$/i.test(e.key)) { e.preventDefault(); enviarDise(DB.mensaje('hotkey', e.key.toUpperCase())); return; }
    var d = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] }[e.key];
    if (!d || fRwd || !seleccion.length || !seleccion.every(reportable)) return;
    e.preventDefault();
    if (!teclas) { teclas = { inicio: {}, ids: seleccion.slice(), tamano: e.shiftKey }; teclas.ids.forEach(function (id) { teclas.inicio[id] = valores(id); }); }
    teclas.ids.forEach(function (id) {
      var v = valores(id), n = { x: DB.numero(v.x), y: DB.numero(v.y), lx: DB.numero(v.lx), ly: DB.numero(v.ly) };
      if (teclas.tamano) { n.lx = Math.max(1, n.lx + d[0]); n.ly = Math.max(1, n.ly + d[1]); }
      else { n.x = Math.max(0, n.x + d[0]); n.y = Math.max(0, n.y + d[1]); }
      if (nodos[id].tipo === 'pregunta') { n.x = 0; n.lx = 100; }
      guarda(id, n); redibujaCaja(id);
    });
  }
  function alSoltarTecla(e) {
    if (!teclas || !/^Arrow/.test(e.key)) return;
    var t = teclas;
    teclas = null;
    t.ids.forEach(function (id) {
      var v = valores(id), i = t.inicio[id];
      var fCambio = t.tamano ? (v.lx !== i.lx || v.ly !== i.ly) : (v.x !== i.x || v.y !== i.y);
      if (fCambio && reportable(id)) informa(id, t.tamano ? 'S' : 'M', v);
    });
  }

  // ---- texts in place -------------------------------------------------------------
  function datosTexto(id) {
    var r = nodos[id];
    // The question by its global number (-1 the header, -2 the footer), as the
    // program looks the text up; its position on the page is another number.
    return { pag: DB.numero(r.nodo.pag), preg: DB.numero(r.preg.preg), tex: DB.numero(r.nodo.tex) };
  }
  function editaTexto(div) {
    if (div.getAttribute('data-codigo') === '1') { enviarDise(DB.mensaje('editTexto')); return; }
    var asas = [].slice.call(div.querySelectorAll('.dz-asa'));
    asas.forEach(function (a) { div.removeChild(a); });
    var orden = div.querySelector('.dz-orden'); if (orden) div.removeChild(orden);
    edicion = { div: div, original: div.innerHTML, asas: asas, orden: orden, cancelado: false };
    div.contentEditable = 'true';
    div.classList.add('dz-editando');
    div.focus();
    enviarDise(DB.mensaje('editando'));
  }
  function terminaEdicion() {
    if (!edicion) return;
    var ed = edicion;
    edicion = null;
    var div = ed.div;
    div.contentEditable = 'false';
    div.classList.remove('dz-editando');
    if (ed.cancelado) div.innerHTML = ed.original;
    var sHtml = DB.limpiaHtml(div.innerHTML);
    if (!ed.cancelado && sHtml !== ed.original) {
      var o = datosTexto(div.id);
      o.trad = sHtml;
      var r = nodos[div.id], n = idioma(), hecho = false;
      (r.nodo.txts = r.nodo.txts || []).forEach(function (t) { if (DB.numero(t.id) === n) { t.trad = sHtml; hecho = true; } });
      if (!hecho) r.nodo.txts.push({ id: n, trad: sHtml });
      enviarDise(DB.mensaje(fRwd ? 'rwd.actTexto' : 'actTexto', o));
    }
    if (ed.orden) div.appendChild(ed.orden);
    ed.asas.forEach(function (a) { div.appendChild(a); });
    enviarDise(DB.mensaje('saliendo'));
  }

  // The program ends an edit in place before it saves.
  global.terminarEdicionTexto = function () { terminaEdicion(); };

  function alDobleClic(e) {
    var el = componenteDe(e.target);
    if (!el) return;
    if (!e.isTrusted) { selecciona(el.id, false); return; }   // selection from the program
    if (nodos[el.id] && nodos[el.id].tipo === 'T' && !edicion) { selecciona(el.id, false); editaTexto(el); }
  }

  // ---- context menu ---------------------------------------------------------------
  var menu = null;
  function cierraMenu() { if (menu && menu.parentNode) menu.parentNode.removeChild(menu); menu = null; }
  function alMenu(e) {
    var el = componenteDe(e.target);
    e.preventDefault();
    cierraMenu();
    if (!el) return;
    selecciona(el.id, false);
    menu = elemento('div', 'dz-menu', document.body);
    menu.style.left = e.pageX + 'px'; menu.style.top = e.pageY + 'px';
    var r = nodos[el.id];
    var entradas = [];
    if (r.tipo === 'T') entradas.push(['Editar texto', DB.mensaje('editTexto')], ['Referencias', DB.mensaje('editRefer')]);
    if (r.nodo && r.nodo.clase) entradas.push(['Estilo ' + r.nodo.clase, DB.mensaje('visCSS', r.nodo.clase)]);
    entradas.push(['Eliminar', DB.mensaje('hotkey', '-')]);
    entradas.forEach(function (x) {
      var it = elemento('div', 'dz-menu-item', menu);
      it.textContent = x[0];
      it.addEventListener('mousedown', function (ev) { ev.stopPropagation(); ev.preventDefault(); cierraMenu(); enviarDise(x[1]); });
    });
  }

  // ---- RWD view -------------------------------------------------------------------
  function ordenaRwd(area) {
    var ps = area.querySelectorAll('.dz-preg');
    for (var i = 0; i < ps.length; i++) {
      var hijos = [].slice.call(ps[i].querySelectorAll(':scope > .dz-comp'));
      hijos.forEach(function (h) { h.style.position = 'relative'; h.style.left = ''; h.style.top = ''; h.style.width = 'auto'; h.style.height = 'auto'; });
    }
  }
  global.cambiaAnchoRwd = function (n) { nAnchoRwd = DB.numero(n); global.mostrarNuevaPagina(); };

  // ---- automatic layout -----------------------------------------------------------
  // Every height is measured in one layout pass: all pieces are laid out in
  // a hidden box first, then read. The box lies in the page container and each
  // piece carries its drawing's classes, so that the container's type, the
  // study's styles and the Mobile look measure as they are drawn.
  function mideTodo(doc, W) {
    var medidas = { T: new Map(), V: new Map(), txtti: new Map(), pieti: new Map() };
    var nAncho = DB.numero(doc.opciones && doc.opciones.ancho, -1);
    var medidor = elemento('div', 'dz-medidor', divContenedor || document.body), piezas = [];
    var pon = function (tipo, nodo, nLx, sClase, fDibuja) {
      var d = elemento('div', 'dz-comp ' + sClase, medidor);
      d.style.position = 'relative';
      d.style.height = 'auto';
      d.style.width = DB.aPixeles(nAncho !== -1 ? nAncho : nLx, W) + 'px';
      fDibuja(d);
      piezas.push([tipo, nodo, d]);
    };
    (doc.paginas || []).forEach(function (pag) {
      (pag && pag.pregs || []).forEach(function (q) {
        if (!q) return;
        (q.txts || []).forEach(function (n) {
          pon('T', n, n.lx, 'dz-T' + claseDe(n), function (d) { d.innerHTML = DB.limpiaHtml(desTexto(DB.textoIdioma(n.txts, idioma(), idiomaDefecto()).texto)); });
        });
        (q.vars || []).forEach(function (n) { pon('V', n, n.lx, 'dz-V' + claseDe(n), function (d) { dibujaCampo(d, n); }); });
        var t = q.tabitems;
        if (t) {
          pon('txtti', t, t.plongx, 'dz-txtti', function (d) { d.innerHTML = DB.limpiaHtml(textoLista(t.txt)); });
          if (t.txtpie) pon('pieti', t, t.pielongx, 'dz-pieti', function (d) { d.innerHTML = DB.limpiaHtml(textoLista(t.txtpie)); });
        }
      });
    });
    piezas.forEach(function (x) { medidas[x[0]].set(x[1], x[2].offsetHeight); });
    medidor.parentNode.removeChild(medidor);
    return medidas;
  }

  global.recalcPelda = function () {
    var aRes = [];
    try {
      var doc = jsonGuardado(getItem('objpelda'));
      if (!doc || !Array.isArray(doc.paginas)) throw new Error('objpelda');
      // Questions are drawn in the page less its header and footer bands.
      var W = num('ANCHO'), H = num('ALTO') - Math.max(0, num('ALTOENCABEZADOQ')) - Math.max(0, num('ALTOPIEQ'));
      if (!(H > 0)) H = num('ALTO');
      var medidas = DB.numero(doc.opciones && doc.opciones.alto) === 1 ? mideTodo(doc, W) : null;
      aRes = DB.autoPosiciona(doc, function (tipo, nodo, nAncho, preg) {
        var hPreg = DB.aPixeles(preg.ly, H), m = medidas && medidas[tipo];
        if (!(hPreg > 0) || !m || !m.has(nodo)) return -1;
        return Math.ceil(m.get(nodo) * 100 / hPreg);
      });
    } catch (e) { aRes = []; }
    enviarDise(DB.mensaje('finrecalc', aRes));
  };

  // ---- start ----------------------------------------------------------------------
  function avisaCambio() { if (global.parent && global.parent.diseDibujado) global.parent.diseDibujado(); }
  document.addEventListener('DOMContentLoaded', function () {
    divContenedor = getElement('divContenedor');
    divContenedor.addEventListener('mousedown', alPulsar);
    document.addEventListener('mousemove', alMover);
    document.addEventListener('mouseup', alSoltar);
    divContenedor.addEventListener('dblclick', alDobleClic);
    divContenedor.addEventListener('contextmenu', alMenu);
    document.addEventListener('keydown', function (e) {
      if (edicion && e.key === 'Escape') { edicion.cancelado = true; edicion.div.blur(); return; }
      if (menu && e.key === 'Escape') { e.preventDefault(); cierraMenu(); return; }
      alTecla(e);
    });
    document.addEventListener('keyup', alSoltarTecla);
    document.addEventListener('focusout', function (e) { if (edicion && e.target === edicion.div) terminaEdicion(); });
    document.addEventListener('paste', function (e) {
      if (!edicion) return;
      e.preventDefault();
      var s = (e.clipboardData || global.clipboardData).getData('text/plain');
      document.execCommand('insertText', false, s);
    });
    global.addEventListener('focus', function () { enviarDise(DB.mensaje('foco')); });
    document.addEventListener('mousedown', function (e) { if (menu && !menu.contains(e.target)) cierraMenu(); });
    // A click outside the page (the frame loses the focus) closes it too.
    global.addEventListener('blur', cierraMenu);
  });
})(window);
