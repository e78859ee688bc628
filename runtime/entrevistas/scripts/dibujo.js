// One drawing of a page for the designer and the simulator: pure functions
// from a page record (its questions, texts, fields, item tables, images and
// media) and the study's values to DOM nodes. The caller's context says
// where each component is registered and adds its own handles or answers:
//   ctx.idioma(), ctx.idiomaDefecto()  the interview and default languages
//   ctx.enlazados(sOrigen)             codes of a field another field shows
//   ctx.selector()                     the household selector record
//   ctx.registra(el, id, tipo, nodo, preg, idPreg, padre) -> record
//   ctx.manejadores(div, fAncho)       the designer's handles (optional)
//   ctx.rwd, ctx.verOrden              responsive view, order badges
//   ctx.filasEnTabla                   an item table's row fields only in its grid
//   ctx.referencias(n, s)              a text with its references resolved (optional)
//   ctx.archivo(s)                     the address of a study file (optional)
var Dibujo = (function (global) {
  'use strict';
  var DB = global.DisenoBase;

  function elemento(sTag, sClase, padre) {
    var el = document.createElement(sTag);
    if (sClase) el.className = sClase;
    if (padre) padre.appendChild(el);
    return el;
  }
  function ponCaja(el, x, y, w, h) {
    el.style.left = x + 'px'; el.style.top = y + 'px';
    el.style.width = Math.max(0, w) + 'px'; el.style.height = Math.max(0, h) + 'px';
  }
  function claseDe(n) { return n && n.clase ? ' ' + String(n.clase).replace(/[^\w-]/g, '') : ''; }
  function desTexto(s) { return typeof global.desTexto === 'function' ? global.desTexto(s) : String(s); }
  function textoLista(ctx, lista) { return DB.textoIdioma(lista, ctx.idioma(), ctx.idiomaDefecto()).texto; }
  function sinEtiquetas(s) { return DB.limpiaHtml(s).replace(/<[^>]*>/g, ''); }

  // A code's text in the language, else its value.
  function valorCodigo(c) { return String(c && (c.def !== undefined ? c.def : c.cod !== undefined ? c.cod : '') || ''); }
  function textoCodigo(ctx, c) { return sinEtiquetas(textoLista(ctx, c && (c.noms || c.txts))) || valorCodigo(c); }

  function dibujaTexto(ctx, div, n) {
    var t = DB.textoIdioma(n.txts, ctx.idioma(), ctx.idiomaDefecto());
    var s = desTexto(t.texto);
    var info = DB.analizaHtml(ctx.referencias ? ctx.referencias(n, s) : s);
    div.innerHTML = info.html;
    div.setAttribute('data-codigo', info.codigo ? '1' : '0');
    div.classList.toggle('dz-defecto', t.defecto);
  }

  // The entry box a field without a coded drawing shows, by answer type.
  function tipoEntrada(tip) {
    return { 1: 'number', 3: 'number', 4: 'number', 6: 'date', 7: 'time', 11: 'datetime-local', 14: 'checkbox' }[tip] || 'text';
  }

  function codigosDe(ctx, n) {
    var l = n.cods || n.codigos || (ctx.enlazados ? ctx.enlazados(n.svarenlacecod) : null) || [];
    return Array.isArray(l) ? l : [];
  }

  // Display methods as the field stores them: 0 an entry box (sub-method 2
  // or 3 of an alphanumeric field: several lines), 1 radio or check buttons
  // (or plain buttons; sub-method 0 or 2 stacks them), 2 a drop-down (for a
  // multiple field a list), 3 a list, 16 a slider, the rest widgets. Each
  // control carries data-cod (its code) where it stands for one.
  function dibujaCampo(ctx, div, n) {
    var tip = DB.numero(n.tip), met = DB.numero(n.met), sub = DB.numero(n.sbmet);
    var cods = codigosDe(ctx, n);
    var ph = textoLista(ctx, n.pholder);
    div.setAttribute('data-tip', tip); div.setAttribute('data-met', met); div.setAttribute('data-sbmet', sub);
    var caja = elemento('div', 'dz-control', div);
    var sWidget = DB.etiquetaWidget(met, tip, n.nom);
    if (sWidget !== null) {
      elemento('div', 'dz-widget', caja).textContent = sWidget;
    } else if (met === 1 && cods.length) {
      if (sub === 0 || sub === 2) caja.classList.add('dz-vertical');
      if (DB.activo(n.botones))
        cods.forEach(function (c) {
          var b = elemento('button', 'dz-boton', caja); b.type = 'button'; b.textContent = textoCodigo(ctx, c);
          b.setAttribute('data-cod', valorCodigo(c));
        });
      else cods.forEach(function (c) {
        var l = elemento('label', 'dz-cod', caja), i = elemento('input', '', l);
        i.type = tip === 2 ? 'checkbox' : 'radio'; i.tabIndex = -1;
        i.setAttribute('data-cod', valorCodigo(c));
        if (DB.activo(c.exc)) i.setAttribute('data-exc', '1');
        l.appendChild(document.createTextNode(' ' + (textoCodigo(ctx, c))));
      });
    } else if ((met === 2 || met === 3) && cods.length) {
      var sel = elemento('select', 'dz-lista', caja);
      sel.tabIndex = -1;
      if (met === 3 || tip === 2) sel.size = Math.min(Math.max(cods.length, 2), 6);
      if (tip === 2) sel.multiple = true;
      cods.forEach(function (c) { var o = elemento('option', '', sel); o.textContent = textoCodigo(ctx, c); o.value = valorCodigo(c); });
    } else {
      var sInput = met === 16 ? 'range' : tipoEntrada(tip);
      var fLineas = sInput === 'text' && (tip === 5 && met === 0 && (sub === 2 || sub === 3) || DB.numero(n.ln2) > 1);
      var inp = elemento(fLineas ? 'textarea' : 'input', 'dz-entrada', caja);
      if (inp.tagName === 'INPUT') inp.type = sInput;
      inp.tabIndex = -1;
      if (ph) inp.placeholder = sinEtiquetas(ph);
    }
    var ext = textoLista(ctx, n.txtext);
    if (ext) elemento('div', 'dz-extra', div).innerHTML = DB.limpiaHtml(ext);
    dibujaTextosAuxiliares(ctx, div, caja, n.textosvar);
    if (DB.activo(n.oculta) || n.habil !== undefined && !DB.activo(n.habil)) div.classList.add('dz-inactivo');
  }

  // The field's auxiliary texts in a grid of three rows and three columns
  // around its control: positions 0-2 above, 3 left, 4 right, 5-7 below; the
  // stored percentages size the rows and columns, the rest share the box.
  var aCeldaAux = [[1, 1], [1, 2], [1, 3], [2, 1], [2, 3], [3, 1], [3, 2], [3, 3]];
  function dibujaTextosAuxiliares(ctx, div, caja, tv) {
    var l = tv && Array.isArray(tv.txtvar) ? tv.txtvar : [];
    if (!l.length) return;
    var rejilla = elemento('div', 'dz-auxiliares', div);
    rejilla.style.display = 'grid';
    var pista = function (nPor, fCentro) { return DB.numero(nPor) > 0 ? DB.numero(nPor) + '%' : fCentro ? '1fr' : 'auto'; };
    rejilla.style.gridTemplateColumns = [pista(tv.porizquierda), pista(tv.porcentro, true), pista(tv.porderecha)].join(' ');
    rejilla.style.gridTemplateRows = [pista(tv.porsuperior), pista(tv.porfilcentro, true), pista(tv.porinferior)].join(' ');
    rejilla.appendChild(caja);
    caja.style.gridRow = '2'; caja.style.gridColumn = '2';
    l.forEach(function (t) {
      var c = aCeldaAux[DB.numero(t.pos)];
      if (!c) return;
      var e = elemento('div', 'dz-auxiliar' + (t.clase ? ' ' + t.clase : ''), rejilla);
      e.style.gridRow = String(c[0]); e.style.gridColumn = String(c[1]);
      if (DB.numero(t.ancho) > 0) e.style.width = DB.numero(t.ancho) + 'px';
      e.innerHTML = DB.limpiaHtml(textoLista(ctx, t.texto) || '');
    });
  }

  function archivo(ctx, s) { return ctx && ctx.archivo ? ctx.archivo(String(s)) : String(s); }

  function dibujaImagen(div, n, nP, w, h, ctx) {
    var img = elemento('img', 'dz-imagen', div);
    img.id = DB.idImagenInterna(nP, DB.numero(n.numimg));
    img.draggable = false;
    if (n.fichimg) img.src = 'data:image/*;base64,' + n.fichimg;
    else if (n.fic) img.src = archivo(ctx, n.fic);
    var c = DB.cajaImagen(n.tamx, n.tamy, w, h, n);
    ponCaja(img, c.x, c.y, c.w, c.h);
  }

  function dibujaMedio(div, n, sTag, ctx) {
    var m = elemento(sTag, 'dz-medio', div);
    m.controls = true; m.preload = 'none';
    if (n.fichero) m.src = archivo(ctx, n.fichero);
  }

  function caja(el, n, W, H) {
    var x = DB.aPixeles(n.x, W), y = DB.aPixeles(n.y, H), w = DB.aPixeles(n.lx, W), h = DB.aPixeles(n.ly, H);
    ponCaja(el, x, y, w, h);
    return { w: w, h: h };
  }

  // The components of a question in display order: refs {id, tip}.
  function ordenDe(q, refs) {
    if (refs && refs.length) return refs;
    var r = [];
    ['vars:V', 'txts:T', 'imgs:I', 'sons:S', 'vids:X'].forEach(function (p) {
      var a = p.split(':');
      (q[a[0]] || []).forEach(function (x, i) { r.push({ id: i + 1, tip: a[1] }); });
    });
    if (q.tabitems) r.unshift({ id: 1, tip: 'TI' });
    return r;
  }

  function dibujaComponente(ctx, pregDiv, q, nP, ref, W, H, nOrden) {
    var lista = { V: 'vars', T: 'txts', I: 'imgs', S: 'sons', X: 'vids' }[ref.tip];
    var n = lista && q[lista] ? q[lista][DB.numero(ref.id) - 1] : null;
    var div = document.createElement('div');
    var id;
    if (ref.tip === 'TI') return dibujaTabla(ctx, pregDiv, q, W, H);
    if (!n) throw new Error('nodo');
    // An item table draws its row fields itself.
    if (ref.tip === 'V' && q.tabitems && ctx.filasEnTabla) return;
    switch (ref.tip) {
      case 'V': id = DB.idCampo(n.nom); break;
      case 'T': id = DB.idComponente('texto', nP, DB.numero(n.tex)); break;
      case 'I': id = DB.idComponente('img', nP, DB.numero(n.numimg)); break;
      case 'S': id = DB.idComponente('audio', nP, DB.numero(n.numson)); break;
      case 'X': id = DB.idComponente('video', nP, DB.numero(n.numvid)); break;
    }
    div.className = 'dz-comp dz-' + ref.tip + claseDe(ref.tip === 'S' || ref.tip === 'X' ? null : n);
    ctx.registra(div, id, ref.tip, n, q, pregDiv.id, pregDiv);
    var t = caja(div, n, W, H);
    if (ref.tip === 'T') dibujaTexto(ctx, div, n);
    else if (ref.tip === 'V') dibujaCampo(ctx, div, n);
    else if (ref.tip === 'I') dibujaImagen(div, n, nP, t.w, t.h, ctx);
    else dibujaMedio(div, n, ref.tip === 'S' ? 'audio' : 'video', ctx);
    if (ctx.verOrden) elemento('span', 'dz-orden', div).textContent = nOrden;
    if (ref.tip !== 'S' && ref.tip !== 'X' && ctx.manejadores) ctx.manejadores(div, true);
  }

  // The header text's box: the stored one, or when it has no size (a table
  // made from a style without geometry) the question's width ("txt_lx"
  // when set) and "txt_ly" percent of its height, else the text's own height.
  function cajaEncabezado(t) {
    var c = { x: DB.numero(t.pposx), y: DB.numero(t.pposy), lx: DB.numero(t.plongx), ly: DB.numero(t.plongy) };
    if (c.lx > 0 && c.ly > 0 && c.y + c.ly < 100) return c;
    var lx = DB.numero(t.txt_lx);
    return { x: 0, y: 0, lx: lx > 0 && lx <= 100 ? lx : 100, ly: DB.numero(t.txt_ly) > 0 ? DB.numero(t.txt_ly) : -1 };
  }

  function dibujaTabla(ctx, pregDiv, q, W, H) {
    var t = q.tabitems, nom = String(t.nom || '');
    var txt = document.createElement('div');
    txt.className = 'dz-comp dz-txtti';
    ctx.registra(txt, 'DIV_TXTTI_' + nom, 'txtti', t, q, pregDiv.id, pregDiv);
    var ce = cajaEncabezado(t);
    txt.innerHTML = DB.limpiaHtml(textoLista(ctx, t.txt));
    if (ce.ly < 0) { caja(txt, { x: ce.x, y: 0, lx: ce.lx, ly: 0 }, W, H); txt.style.height = 'auto'; }
    else caja(txt, ce, W, H);
    if (ctx.manejadores) ctx.manejadores(txt, true);
    var filas = (q.vars || []).filter(function (v) { return !DB.activo(v.oculta); });
    var grid = document.createElement('div');
    grid.className = 'dz-comp dz-tabitem';
    var nAbajo = t.txtpie ? DB.numero(t.pieposy) : 100;
    var rec = ctx.registra(grid, 'DIV_TABITEM_' + nom, 'tabitem', t, q, pregDiv.id, pregDiv);
    if (ce.ly >= 0 && ce.y + ce.ly < nAbajo)
      caja(grid, { x: 0, y: ce.y + ce.ly, lx: 100, ly: nAbajo - ce.y - ce.ly }, W, H);
    else {
      // Below the header as drawn, down to the footer or the question's end.
      var nArribaPx = ce.ly < 0 ? txt.offsetTop + txt.offsetHeight : DB.aPixeles(ce.y + ce.ly, H);
      var nAbajoPx = DB.aPixeles(nAbajo, H);
      if (nAbajoPx <= nArribaPx) nAbajoPx = H;
      ponCaja(grid, 0, nArribaPx, W, Math.max(0, nAbajoPx - nArribaPx));
    }
    // Rows by their texts, a column per code of each subtable (an entry box
    // for the subtables without codes to mark).
    var tabla = elemento('table', 'dz-tabla', grid);
    var sBorde = DB.bordeTabla(t);
    if (sBorde) tabla.style.border = sBorde;
    var subs = Array.isArray(t.subtablas) ? t.subtablas : [];
    var conCodigos = function (s) { return DB.numero(s.tipotabla) === 0 && Array.isArray(s.cods) && s.cods.length > 0; };
    var textos = Array.isArray(t.txtti) && t.txtti.length
      ? t.txtti.map(function (f) { return textoLista(ctx, f && f.txt); })
      : filas.map(function (v) { return textoLista(ctx, v.txts) || String(v.nom || ''); });
    if (subs.length) {
      var cab = elemento('tr', '', tabla);
      elemento('th', '', cab);
      subs.forEach(function (sb) {
        if (conCodigos(sb)) sb.cods.forEach(function (c) { elemento('th', '', cab).textContent = textoCodigo(ctx, c); });
        else elemento('th', '', cab).textContent = String(sb.nomvar || '');
      });
    }
    textos.forEach(function (sTexto, r) {
      var tr = elemento('tr', '', tabla);
      tr.setAttribute('data-fila', r + 1);
      elemento('td', '', tr).innerHTML = DB.limpiaHtml(sTexto);
      if (!subs.length) { elemento('td', '', tr).appendChild(document.createElement('input')).type = 'radio'; return; }
      subs.forEach(function (sb, s) {
        var n = conCodigos(sb) ? sb.cods.length : 1;
        for (var k = 0; k < n; k++) {
          var i = elemento('td', '', tr).appendChild(document.createElement('input'));
          i.type = conCodigos(sb) ? (DB.numero(sb.tipovar) === 2 ? 'checkbox' : 'radio') : 'text';
          if (i.type === 'text') i.className = 'dz-entrada';
          else i.setAttribute('data-cod', valorCodigo(sb.cods[k]));
          i.setAttribute('data-sub', s);
          i.tabIndex = -1;
        }
      });
    });
    if (filas.length && rec) { grid.setAttribute('data-primero', DB.idCampo(filas[0].nom)); rec.primero = filas[0]; }
    if (t.txtpie) {
      var pie = document.createElement('div');
      pie.className = 'dz-comp dz-pieti';
      ctx.registra(pie, 'DIV_PIETI_' + nom, 'pieti', t, q, pregDiv.id, pregDiv);
      caja(pie, { x: t.pieposx, y: t.pieposy, lx: t.pielongx, ly: t.pielongy }, W, H);
      pie.innerHTML = DB.limpiaHtml(textoLista(ctx, t.txtpie));
      if (ctx.manejadores) ctx.manejadores(pie, true);
    }
  }

  // The household selector: its question text and one row per member, with
  // the sex, age and other columns it asks for.
  function dibujaSelector(ctx, pregDiv, q) {
    var sel = ctx.selector ? ctx.selector() : null;
    if (!sel || typeof sel !== 'object') return;
    var div = document.createElement('div');
    div.className = 'dz-selector';
    ctx.registra(div, 'DIV_SELECTOR', 'selector', sel, q, pregDiv.id, null);
    pregDiv.insertBefore(div, pregDiv.firstChild);
    elemento('div', 'dz-selector-txt', div).innerHTML = DB.limpiaHtml(textoLista(ctx, sel.txtselector) || textoLista(ctx, sel.txtselector0));
    var tabla = elemento('table', 'dz-tabla', div), cab = elemento('tr', '', tabla);
    var columnas = [['#', null]];
    if (sel.sexo) columnas.push([textoLista(ctx, sel.txtcabsexo) || 'Sexo', 'sexo']);
    if (sel.edad) columnas.push([textoLista(ctx, sel.txtcabedad) || 'Edad', 'edad']);
    if (sel.otra) columnas.push([textoLista(ctx, sel.txtcabotra) || String(sel.otra), 'otra']);
    columnas.forEach(function (c) { elemento('th', '', cab).innerHTML = DB.limpiaHtml(c[0]); });
    var nFilas = Math.max(1, Math.min(10, DB.numero(sel.individuos, 1)));
    for (var i = 1; i <= nFilas; i++) {
      var tr = elemento('tr', '', tabla);
      columnas.forEach(function (c, k) {
        var td = elemento('td', '', tr);
        if (k === 0) td.textContent = String(i);
        else { var inp = elemento('input', 'dz-entrada', td); inp.type = c[1] === 'edad' ? 'number' : 'text'; inp.tabIndex = -1; }
      });
    }
    if (DB.activo(sel.oculta) || sel.habil !== undefined && !DB.activo(sel.habil)) div.classList.add('dz-inactivo');
  }

  // What cannot be drawn is named in a visible line.
  function dibujaMalo(padre, sId, W) {
    var m = elemento('div', 'dz-malo', padre);
    m.textContent = sId;
    m.style.width = Math.max(40, W / 4) + 'px';
    return m;
  }

  function dibujaPregunta(ctx, area, q, refs, W, H, nOrden) {
    var nP = DB.numero(q.preg);
    var div = document.createElement('div');
    div.className = 'dz-preg' + claseDe({ clase: q.clase });
    ctx.registra(div, DB.idPregunta(nP), 'pregunta', q, q, null, area);
    var y = DB.aPixeles(q.y, H), h = Math.max(4, DB.aPixeles(q.ly, H));
    if (ctx.rwd) { div.style.position = 'relative'; div.style.height = 'auto'; div.style.minHeight = h + 'px'; }
    else ponCaja(div, 0, y, W, h);
    if (q.color !== undefined && q.color !== null && q.color !== '' && typeof global.getColorZelm === 'function')
      div.style.backgroundColor = global.getColorZelm(q.color);
    if (!ctx.rwd && ctx.manejadores) ctx.manejadores(div, false);
    var malos = [];
    if (DB.numero(q.tipo) === 3) {
      try { dibujaSelector(ctx, div, q); } catch (e) { dibujaMalo(div, 'DIV_SELECTOR', W); malos.push('DIV_SELECTOR'); }
    }
    var orden = ordenDe(q, refs);
    for (var i = 0; i < orden.length; i++) {
      try { dibujaComponente(ctx, div, q, nP, orden[i] || {}, W, h, nOrden.n++); }
      catch (e) {
        var s = 'P' + nP + ' ' + (orden[i] && orden[i].tip) + (orden[i] && orden[i].id);
        dibujaMalo(div, s, W); malos.push(s);
      }
    }
    return { div: div, h: h, malos: malos };
  }

  // The page's frame: the header and footer bands and the questions' area.
  function dibujaBase(ctx, cont, nAlto, he, hp) {
    if (he > 0) { var b1 = elemento('div', 'dz-banda dz-banda-enc', cont); b1.style.height = he + 'px'; }
    var area = elemento('div', 'dz-area', cont);
    if (!ctx.rwd) { area.style.top = he + 'px'; area.style.height = Math.max(0, nAlto - he - hp) + 'px'; }
    if (hp > 0) { var b2 = elemento('div', 'dz-banda dz-banda-pie', cont); b2.style.height = hp + 'px'; }
    return area;
  }

  // Every question of the page in its area; the names of what could not be drawn.
  function dibujaPreguntas(ctx, area, pregs, arbol, W, H) {
    var nOrden = { n: 1 }, malos = [];
    (pregs || []).forEach(function (q, iq) {
      try {
        if (!q || typeof q !== 'object') throw new Error('pregunta');
        malos = malos.concat(dibujaPregunta(ctx, area, q, arbol ? arbol[iq] : null, W, H, nOrden).malos);
      } catch (e) { dibujaMalo(area, 'DIV_PREG_' + (q && q.preg), W); malos.push('DIV_PREG_' + (q && q.preg)); }
    });
    return malos;
  }

  return {
    elemento: elemento, ponCaja: ponCaja, caja: caja, claseDe: claseDe, textoLista: textoLista,
    textoCodigo: textoCodigo, valorCodigo: valorCodigo, dibujaTexto: dibujaTexto, dibujaCampo: dibujaCampo,
    dibujaImagen: dibujaImagen, dibujaMedio: dibujaMedio, dibujaTabla: dibujaTabla, dibujaSelector: dibujaSelector,
    dibujaMalo: dibujaMalo, dibujaPregunta: dibujaPregunta, dibujaBase: dibujaBase, dibujaPreguntas: dibujaPreguntas,
    ordenDe: ordenDe, cajaEncabezado: cajaEncabezado
  };
})(window);
