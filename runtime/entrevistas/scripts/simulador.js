// The simulator frames ("divSimular", "divSimularwd"): the functions and
// globals the program calls, over the engine of motor-base.js. The page asks
// the program for each page ("simul.CargarNuevaPag(n)"), gets it back in
// objPagina and draws it with the designer's own drawing (dibujo.js), each
// control of a field the flow shows tied to the field's answer; then
// Anterior and Siguiente, and the end screen.
var objPagina = null;
var flujo = null;
var arrayCodComp = null;
var codvars = null;
var estilosque = null;
var obsPregunta = {};
var arrvalores = {};
var arrduraciones = {};
var orientacionCamb = false;
var ResH = -1, ResV = -1, ResPH = -1, ResPV = -1;
var tecladoCapturado = false;

var Simul = (function () {
  'use strict';
  var motor = null;
  var prueba = null;
  var fRwd = false;
  var orientacion = 'P';
  var nIdioma = 1;
  var datosRwd = null;

  function el(id) { return document.getElementById(id); }
  function aviso(s) { console.warn('Simulador: ' + s); }
  function manda(sOrden, v) { enviar(DisenoBase.mensaje(sOrden, v)); }

  // Values the program stored from the top window, or this frame's own.
  function valor(k) {
    var v = getItem(k);
    if (v === null && window.top !== window && window.top.getItem) v = window.top.getItem(k);
    return v;
  }
  function json(v, defecto) {
    if (v === null || v === undefined || v === '') return defecto;
    if (typeof v !== 'string') return v;
    try { return JSON.parse(v); } catch (e) { return defecto; }
  }

  function crearMotor() {
    var doc = fRwd && datosRwd ? datosRwd : {};
    var reg = doc.registro || json(valor('REGISTROVARS'), null);
    if (!reg) aviso('sin REGISTROVARS: las variables se leen como numéricas');
    nIdioma = parseInt(valor('VALOR_IDIOMA') || valor('IDIOMAQUE') || '1', 10) || 1;
    motor = new MB.Motor({
      flujo: json(doc.flujo, null) || flujo || json(valor('FLUJO'), []),
      codcomp: json(doc.codcomp, null) || arrayCodComp || [],
      registro: json(reg, {}),
      rotacion: { grupos: json(valor('ROTACION_GRUPOS'), []), listas: json(valor('ROTACION_LISTAS'), []), vars: json(valor('ROTACION_VARS'), {}) },
      grupos: json(doc.grupos, null) || json(sesionV('GRUPOS'), []),
      listasgrupos: json(doc.listasgrupos, null) || json(sesionV('LISTASGRUPOS'), [])
    }, aviso);
    escala = 1;
  }

  // Asks the program for the page of the current screen, or shows the end.
  function pidePagina() {
    if (!motor || !motor.actual) { pantallaFinal(); return; }
    var a = motor.actual, e = a.elementos[0];
    setItem('PAGACTIVA', a.pag);
    setItem('PREGACTIVA', e.elemento.preg);
    setItem('VARACTIVA', MB.nombreDe(e.elemento));
    manda('simul.CargarNuevaPag', [a.pag, fRwd]);
    // A page the program never sends is said, not left as a silent screen.
    if (espera) clearTimeout(espera);
    espera = setTimeout(function () {
      espera = null;
      var m = el('simMensajes');
      if (m) m.textContent = 'La página ' + a.pag + ' no ha llegado';
      aviso('la página ' + a.pag + ' no ha llegado');
    }, 5000);
  }

  function contenedor() {
    var c = el('divContenedor');
    if (!c) {
      c = document.createElement('div');
      c.id = 'divContenedor';
      document.body.appendChild(c);
    }
    return c;
  }

  function dimensiones() {
    var w = parseInt(valor('ANCHO'), 10), h = parseInt(valor('ALTO'), 10);
    if (!(w > 0)) w = 800;
    if (!(h > 0)) h = 600;
    return orientacion === 'L' && h > w ? { w: h, h: w } : { w: w, h: h };
  }

  // A text of the study as the page shows it: without scripts or handlers.
  function texto(s) { return DisenoBase.limpiaHtml(s === undefined || s === null ? '' : String(s)); }

  function etiquetaCampo(c) {
    var t = MB.textoIdioma(c.txtext, nIdioma);
    return t ? texto(t) : texto(c.nom);
  }

  // ---- the screen: the designer's drawing plus the answers ------------------------
  var entradas = {};      // field name -> {leer(), poner(text), caja}
  var espera = null;      // the page asked for and not yet drawn

  function num(k) { var n = parseFloat(valor(k)); return isFinite(n) ? n : 0; }
  function sesionV(k) {
    var v = typeof getItemSession === 'function' ? getItemSession(k) : null;
    if (v === null && window.top !== window && window.top.getItemSession) v = window.top.getItemSession(k);
    return v;
  }
  function idiomaDefecto() { return parseInt(sesionV('IDIOMADEFECTO') || '1', 10) || 1; }

  // The study's style sheets, once per frame.
  var fCss = false;
  function cargaEstilos() {
    if (fCss) return;
    fCss = true;
    var conf = fRwd && datosRwd ? json(datosRwd.config, null) : null;
    [['simCSS', conf ? conf.cssrwd || conf.css : sesionV('CSS')],
      ['simCSSEstilos', conf ? conf.cssestilos : sesionV('CSSESTILOS')]].forEach(function (x) {
      var t = json(x[1], x[1]);
      if (!t || typeof t !== 'string') return;
      var st = document.createElement('style');
      st.id = x[0];
      st.textContent = typeof desCSS === 'function' ? desCSS(t) : t;
      document.head.appendChild(st);
    });
  }

  // The drawing's context: components registered under the simulator's ids.
  function contexto(mapaPreg) {
    return {
      idioma: function () { return nIdioma; }, idiomaDefecto: idiomaDefecto, rwd: fRwd, filasEnTabla: true,
      enlazados: function (sOrigen) {
        var l = json(sesionV('VARENLAZADAS'), []), s = String(sOrigen || '').toUpperCase();
        if (!s || !Array.isArray(l)) return null;
        for (var i = 0; i < l.length; i++) if (l[i] && String(l[i].nomvar).toUpperCase() === s) return l[i].cods;
        return null;
      },
      selector: function () { return json(sesionV('SELIND'), null); },
      referencias: resuelveReferencias,
      // Study files come from the study folder through the local server.
      archivo: function (s) { return /^(data:|https?:|\/)/i.test(s) ? s : '/' + s.split('/').map(encodeURIComponent).join('/'); },
      registra: function (el, id, tipo, nodo, preg, idPreg, padre) {
        var m = /^DIV_PREG_(-?\d+)$/.exec(id), v = /^DIV_VAR_(.+)$/.exec(id);
        el.id = m && mapaPreg && mapaPreg[m[1]] ? 'SIM_PREG_' + mapaPreg[m[1]] : v ? 'SIM_VAR_' + v[1].toUpperCase() : id;
        el.setAttribute('data-dz', tipo);
        if (padre) padre.appendChild(el);
        return {};
      }
    };
  }

  function especiales(s) { return /^\s*[-+*&]\s*$/.test(s); }
  // A date or hour box gives the engine's forms: d/m/yyyy, hh:mm.
  function deFecha(s) {
    var m = /^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}:\d{2}))?$/.exec(s);
    return m ? (+m[3]) + '/' + (+m[2]) + '/' + m[1] + (m[4] ? ' ' + m[4] : '') : s;
  }

  // The first range a_b of "valp", else 0 to 10.
  function rango(c) {
    var m = /(-?\d+(?:[.,]\d+)?)\s*_\s*(-?\d+(?:[.,]\d+)?)/.exec(String(c.valp || ''));
    return m ? [parseFloat(m[1].replace(',', '.')), parseFloat(m[2].replace(',', '.'))] : [0, 10];
  }

  // ---- widgets: real inputs of each kind ----------------------------------------
  // The items a widget offers: the field's codes, else the lines of its
  // block (brands, products, elements, marks), numbered from 1 in their
  // order unless a line carries its own value.
  function itemsWidget(c, nodo) {
    var cods = nodo && Array.isArray(nodo.cods) ? nodo.cods : [];
    var ctxT = { idioma: function () { return nIdioma; }, idiomaDefecto: idiomaDefecto };
    if (cods.length) return cods.map(function (k) { return { v: Dibujo.valorCodigo(k), t: Dibujo.textoCodigo(ctxT, k) }; });
    var b = nodo && (nodo.regla || nodo.podium || nodo.rank || nodo.super || nodo.supera || nodo.slider), l = [];
    if (b && typeof b === 'object')
      for (var k in b) if (Array.isArray(b[k]) && b[k].length && typeof b[k][0] === 'object') { l = b[k]; break; }
    return l.map(function (x, i) {
      var t = MB.textoIdioma(x.textos || x.texto || x.txt, nIdioma);
      if (!t && typeof x.texto === 'string') t = x.texto;
      var v = x.valor !== undefined && x.valor !== '' && /^-?\d+$/.test(String(x.valor)) ? String(x.valor) : String(i + 1);
      return { v: v, t: DisenoBase.limpiaHtml(t || '').replace(/<[^>]*>/g, '') || v };
    });
  }

  function deslizador(padre, sId, r, paso) {
    var sl = document.createElement('input'), out = document.createElement('span');
    sl.type = 'range'; sl.min = r[0]; sl.max = r[1]; sl.step = paso;
    // Unanswered: the thumb in the middle, no value shown.
    sl.value = String((r[0] + r[1]) / 2);
    sl.id = sId;
    sl.className = 'sim-deslizador';
    sl.setAttribute('data-vacio', '1');
    out.className = 'sim-valor';
    sl.oninput = function () { sl.removeAttribute('data-vacio'); out.textContent = sl.value; };
    padre.appendChild(sl);
    padre.appendChild(out);
    return sl;
  }
  function leeDeslizador(sl, sep) { return sl.hasAttribute('data-vacio') ? '' : String(sl.value).replace('.', sep); }
  function ponDeslizador(sl, s) {
    if (s === '' || s === undefined) { sl.setAttribute('data-vacio', '1'); return; }
    sl.value = String(s).replace(',', '.');
    sl.oninput();
  }

  // Items to choose in order (a ranking, a podium): each click gives the
  // next place, a second click takes the item out; the answer is the items
  // in their places joined with ";".
  function enOrden(w, sNom, items, nMax) {
    var orden = [], botones = {};
    function pinta() {
      items.forEach(function (it) {
        var p = orden.indexOf(it.v), b = botones[it.v];
        b.classList.toggle('sim-elegido', p >= 0);
        b.querySelector('.sim-puesto').textContent = p >= 0 ? String(p + 1) : '';
      });
    }
    items.forEach(function (it) {
      var b = document.createElement('button');
      b.type = 'button';
      b.className = 'dz-boton sim-orden';
      b.id = 'INP_' + sNom + '_' + it.v;
      b.setAttribute('data-cod', it.v);
      var p = document.createElement('span');
      p.className = 'sim-puesto';
      b.appendChild(p);
      b.appendChild(document.createTextNode(' ' + it.t));
      b.onclick = function () {
        var k = orden.indexOf(it.v);
        if (k >= 0) orden.splice(k, 1);
        else if (orden.length < nMax) orden.push(it.v);
        pinta();
      };
      botones[it.v] = b;
      w.appendChild(b);
    });
    pinta();
    return {
      leer: function () { return orden.join(';'); },
      poner: function (s) { orden = String(s || '').split(';').filter(function (v) { return botones[v]; }).slice(0, nMax); pinta(); }
    };
  }

  // Marks (radio or check) of the items; the answer the marked values.
  function marcasWidget(w, sNom, items, fMul, fCaras) {
    var caras = ['\u2639', '\u25CB', '\u263A'];
    var l = items.map(function (it, k) {
      var lb = document.createElement('label'), i = document.createElement('input');
      lb.className = 'dz-cod' + (fCaras ? ' sim-cara' : '');
      i.type = fMul ? 'checkbox' : 'radio';
      i.name = 'SIM_' + sNom;
      i.id = 'INP_' + sNom + '_' + it.v;
      i.setAttribute('data-cod', it.v);
      lb.appendChild(i);
      lb.appendChild(document.createTextNode(' ' + (fCaras ? caras[Math.min(caras.length - 1, Math.floor(k * caras.length / items.length))] + ' ' : '') + it.t));
      w.appendChild(lb);
      return i;
    });
    return {
      leer: function () { return l.filter(function (i) { return i.checked; }).map(function (i) { return i.getAttribute('data-cod'); }).join(';'); },
      poner: function (s) { var v = String(s).split(';'); l.forEach(function (i) { i.checked = v.indexOf(i.getAttribute('data-cod')) >= 0; }); }
    };
  }

  // A widget as a real input that gives the value the flow expects:
  //   ruler (5): a slider per brand, the brands' values joined with ";";
  //   shelf (6, 9): products to mark, the marked ones;
  //   podium (7): three places, ranking (10): every place, in order;
  //   face scale (8): one face per value of the range;
  //   slider (15): a slider over the range, the number;
  //   Flash (14) and HTML5 (17): codes to mark, else a text box.
  // Returns the field's entry {leer, poner}.
  function dibujaWidget(caja, c, nodo, sNom) {
    var met = Number(nodo && nodo.met), w = caja.querySelector('.dz-widget'), sep = motor.registro.sepdec || ',';
    if (!w) return null;
    var sNombre = w.textContent;
    w.innerHTML = '';
    w.classList.add('sim-widget');
    w.setAttribute('data-widget', met);
    var items = itemsWidget(c, nodo), r = rango(c), paso = c.tip === MB.TV.NUMMET ? 'any' : '1';
    if (met === 7 || met === 10) return enOrden(w, sNom, items, met === 7 ? Math.min(3, items.length) : items.length);
    if (met === 6 || met === 9) return marcasWidget(w, sNom, items, true, false);
    if (met === 8) {
      var caras = [];
      for (var v = Math.ceil(r[0]); v <= Math.floor(r[1]) && caras.length < 11; v++) caras.push({ v: String(v), t: String(v) });
      if (!items.length || !nodo.cods) items = caras.length ? caras : [1, 2, 3, 4, 5].map(function (x) { return { v: String(x), t: String(x) }; });
      return marcasWidget(w, sNom, items, false, true);
    }
    if (met === 5 && items.length) {
      var lineas = items.map(function (it) {
        var f = document.createElement('div');
        f.className = 'sim-marca';
        f.appendChild(document.createTextNode(it.t + ' '));
        w.appendChild(f);
        return deslizador(f, 'INP_' + sNom + '_' + it.v, r, paso);
      });
      return {
        leer: function () {
          var l = lineas.map(function (sl) { return leeDeslizador(sl, sep); });
          return l.join('') === '' ? '' : l.join(';');
        },
        poner: function (s) { var l = String(s || '').split(';'); lineas.forEach(function (sl, k) { ponDeslizador(sl, l[k] === undefined ? '' : l[k]); }); }
      };
    }
    if ((met === 17 || met === 14) && nodo && Array.isArray(nodo.cods) && nodo.cods.length)
      return marcasWidget(w, sNom, items, MB.TV.MUL === c.tip || MB.TV.VIR === c.tip, false);
    if (met === 17 || met === 14) {
      var nota = document.createElement('div');
      nota.className = 'sim-nota';
      nota.textContent = met === 14 ? 'El simulador no reproduce Flash: escriba la respuesta'
        : 'Widget HTML5 ' + String(nodo && nodo.html5 && nodo.html5.tipo || sNombre).replace(/[<>&]/g, '');
      w.appendChild(nota);
      var t = document.createElement('input');
      t.type = 'text'; t.className = 'dz-entrada'; t.id = 'INP_' + sNom;
      w.appendChild(t);
      return { leer: function () { return t.value; }, poner: function (s) { t.value = s; } };
    }
    // A slider (15) or any other widget: over its marks or the range.
    if (items.length && met === 15) r = [1, items.length];
    var sl = deslizador(w, 'INP_' + sNom, r, paso);
    if (items.length && met === 15) {
      var et = document.createElement('div');
      et.className = 'sim-escala';
      et.textContent = items.map(function (it) { return it.t; }).join(' \u00B7 ');
      w.appendChild(et);
    }
    return { leer: function () { return leeDeslizador(sl, sep); }, poner: function (s) { ponDeslizador(sl, s); } };
  }

  // Ties the controls of a field's box (or of a table row) to the field:
  // what the engine reads as its typed answer, and how a kept answer is shown.
  function enlaza(sNom, c, caja, controles) {
    var sep = motor.registro.sepdec || ',';
    var marcas = controles.filter(function (i) { return i.tagName === 'INPUT' && (i.type === 'radio' || i.type === 'checkbox') && i.hasAttribute('data-cod'); });
    var botones = controles.filter(function (i) { return i.tagName === 'BUTTON' && i.hasAttribute('data-cod'); });
    var lista = controles.filter(function (i) { return i.tagName === 'SELECT'; })[0];
    // A box, or the one check box of a yes/no field.
    var caja1 = controles.filter(function (i) { return (i.tagName === 'INPUT' && !i.hasAttribute('data-cod') && i.type !== 'radio') || i.tagName === 'TEXTAREA'; })[0];
    var e = { caja: caja, leer: function () { return ''; }, poner: function () {} };
    controles.forEach(function (i) { i.tabIndex = 0; i.disabled = false; });
    if (marcas.length) {
      marcas.forEach(function (i) {
        i.name = 'SIM_' + sNom;
        i.id = 'INP_' + sNom + '_' + i.getAttribute('data-cod');
        i.setAttribute('data-campo', sNom);
        // Exclusive codes: marking one clears the others, and the other way round.
        if (i.type === 'checkbox') i.addEventListener('change', function () {
          if (!i.checked) return;
          marcas.forEach(function (o) {
            if (o !== i && (i.hasAttribute('data-exc') || o.hasAttribute('data-exc'))) o.checked = false;
          });
        });
      });
      e.leer = function () { return marcas.filter(function (i) { return i.checked; }).map(function (i) { return i.getAttribute('data-cod'); }).join(';'); };
      e.poner = function (s) { var l = String(s).split(';'); marcas.forEach(function (i) { i.checked = l.indexOf(i.getAttribute('data-cod')) >= 0; }); };
    } else if (botones.length) {
      var elegido = '';
      botones.forEach(function (b) {
        b.id = 'INP_' + sNom + '_' + b.getAttribute('data-cod');
        b.onclick = function () { e.poner(b.getAttribute('data-cod')); };
      });
      e.leer = function () { return elegido; };
      e.poner = function (s) { elegido = String(s); botones.forEach(function (b) { b.classList.toggle('sim-elegido', b.getAttribute('data-cod') === elegido); }); };
    } else if (lista) {
      lista.id = 'INP_' + sNom;
      if (!lista.multiple) {
        var o = document.createElement('option');
        o.value = '';
        lista.insertBefore(o, lista.firstChild);
        lista.value = '';
      }
      e.leer = function () { return Array.prototype.filter.call(lista.options, function (o) { return o.selected && o.value !== ''; }).map(function (o) { return o.value; }).join(';'); };
      e.poner = function (s) { var l = String(s).split(';'); Array.prototype.forEach.call(lista.options, function (o) { o.selected = o.value !== '' && l.indexOf(o.value) >= 0; }); };
    } else if (caja1) {
      var i = caja1;
      i.id = 'INP_' + sNom;
      if (i.type === 'range') {
        e.leer = function () { return i.hasAttribute('data-vacio') ? '' : String(i.value).replace('.', sep); };
        e.poner = function (s) { if (s === '') return; i.value = String(s).replace(',', '.'); i.removeAttribute('data-vacio'); if (i.oninput) i.oninput(); };
      } else {
        // Numbers, dates and hours are typed as text, so that the special
        // answers can be given and a wrong form is refused with its reason.
        var ph = { number: '', date: 'dd/mm/aaaa', time: 'hh:mm', 'datetime-local': 'dd/mm/aaaa hh:mm' }[i.type];
        if (ph !== undefined) { i.type = 'text'; if (ph && !i.placeholder) i.placeholder = ph; }
        if (i.type === 'checkbox') {
          e.leer = function () { return i.checked ? '1' : '0'; };
          e.poner = function (s) { i.checked = String(s) === '1'; };
        } else {
          e.leer = function () {
            var v = i.value;
            if (c.tip === MB.TV.ALF || especiales(v)) return v;
            // A decimal typed with either separator.
            if (/^\s*-?\d+[.,]\d+\s*$/.test(v)) return v.replace(/[.,]/, sep);
            return deFecha(v);
          };
          e.poner = function (s) { i.value = s; };
        }
      }
    }
    entradas[sNom] = e;
    e.poner(MB.textoRespuesta(motor.valores[sNom], sep));
    return e;
  }

  function spanError(sNom, donde) {
    var err = document.createElement('span');
    err.id = 'ERR_' + sNom;
    err.className = 'sim-error';
    donde.appendChild(err);
  }

  // One box with a label and an entry for a field the page does not place.
  function dibujaSuelto(destino, c) {
    var sNom = String(c.nom).toUpperCase();
    var fila = document.createElement('div');
    fila.className = 'sim-campo sim-suelto';
    fila.id = 'SIM_VAR_' + sNom;
    var et = document.createElement('label');
    et.innerHTML = etiquetaCampo(c);
    var inp = document.createElement(c.tip === MB.TV.ALF && c.ln2 > 1 ? 'textarea' : 'input');
    inp.className = 'dz-entrada';
    fila.appendChild(et);
    fila.appendChild(inp);
    destino.appendChild(fila);
    enlaza(sNom, c, fila, [inp]);
    spanError(sNom, fila);
  }

  // The row fields of an item table: one per row and subtable, each row's
  // controls tied to its field; rows the flow does not show are left out,
  // the others in the flow's order (a rotation).
  function enlazaTabla(grid, t, visibles, orden) {
    var nom = String(t.nom || '').toUpperCase(), subs = Array.isArray(t.subtablas) ? t.subtablas : [];
    var filas = Array.prototype.slice.call(grid.querySelectorAll('tr[data-fila]'));
    var tbody = filas.length ? filas[0].parentNode : null, puestas = [];
    filas.forEach(function (tr) {
      var r = tr.getAttribute('data-fila'), campos = [], clave = 1e9;
      var grupos = {};
      Array.prototype.forEach.call(tr.querySelectorAll('input[data-sub]'), function (i) {
        (grupos[i.getAttribute('data-sub')] = grupos[i.getAttribute('data-sub')] || []).push(i);
      });
      Object.keys(grupos).forEach(function (s) {
        var sb = subs[+s] || {}, nombres = [nom + '_' + String(sb.nomvar || '').toUpperCase() + '_' + r, nom + '_' + r];
        var sNom = nombres.filter(function (n) { return visibles[n]; })[0];
        if (!sNom) { grupos[s].forEach(function (i) { i.disabled = true; i.style.visibility = 'hidden'; }); return; }
        campos.push(sNom);
        clave = Math.min(clave, orden[sNom]);
        var e = enlaza(sNom, visibles[sNom], tr, grupos[s]);
        e.caja = tr;
        tr.setAttribute('data-nom', sNom);
        tr.id = tr.id || 'SIM_FILA_' + sNom;
      });
      if (!campos.length) { tr.parentNode.removeChild(tr); return; }
      // Each row field's refusal, over the row and out of its flow, so
      // that the columns stay where the designer draws them.
      var errores = document.createElement('span');
      errores.className = 'sim-errores';
      errores.style.position = 'absolute';
      campos.forEach(function (n) { spanError(n, errores); });
      tr.cells[0].appendChild(errores);
      puestas.push([clave, tr]);
    });
    puestas.sort(function (a, b) { return a[0] - b[0]; });
    if (tbody) puestas.forEach(function (x) { tbody.appendChild(x[1]); });
  }

  // The header and footer questions drawn in their bands.
  // The header ("ENCABEZADO") or footer ("PIE") question: in the responsive
  // frame from the study's object.
  function nodoBanda(sClave) {
    var q = fRwd && datosRwd ? json(datosRwd[sClave === 'PIE' ? 'pie' : 'encabezado'], null) : json(valor(sClave), null);
    return q && typeof q === 'object' ? q : null;
  }
  function dibujaBanda(banda, sClave, nP, ctx, W) {
    if (!banda) return;
    var q = nodoBanda(sClave);
    if (!q) return;
    var q2 = {};
    for (var k in q) q2[k] = q[k];
    q2.y = 0; q2.ly = 100; q2.preg = nP;
    try { Dibujo.dibujaPregunta(ctx, banda, q2, null, W, banda.offsetHeight, { n: 1 }); }
    catch (e) { Dibujo.dibujaMalo(banda, sClave, W); }
  }

  // ---- texts' references ----------------------------------------------------------
  // The codes' texts of every field drawn so far: a reference COD(X) gives
  // the text of X's answer.
  var etiquetas = {};
  function guardaEtiquetas(pregs) {
    var ctxT = { idioma: function () { return nIdioma; }, idiomaDefecto: idiomaDefecto };
    pregs.forEach(function (q) {
      (q && q.vars || []).forEach(function (v) {
        if (!v || !Array.isArray(v.cods)) return;
        var m = etiquetas[String(v.nom).toUpperCase()] = {};
        v.cods.forEach(function (k) { m[Dibujo.valorCodigo(k)] = Dibujo.textoCodigo(ctxT, k); });
      });
    });
  }
  function escapa(s) { return String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;'); }
  function respuestaDe(sNom) { return MB.textoRespuesta(motor.valores[String(sNom).trim().toUpperCase()], motor.registro.sepdec); }

  // The arguments of a call, split at the commas outside quotes and brackets.
  function argumentos(s) {
    var l = [], d = 0, q = false, u = 0;
    for (var i = 0; i < s.length; i++) {
      var ch = s.charAt(i);
      if (ch === "'") q = !q;
      else if (!q && ch === '(') d++;
      else if (!q && ch === ')') d--;
      else if (!q && d === 0 && ch === ',') { l.push(s.substring(u, i)); u = i + 1; }
    }
    l.push(s.substring(u));
    return l;
  }
  // A reference's text without its code: a quoted text, a number, a field,
  // VAR(X), ULT(X) and EXP(X) (X's answer), COD(X) (the texts of X's codes),
  // TEXTO(x) and CONCATENAR(a, b, ...) of those; null for anything else.
  function textoReferencia(sX) {
    var s = String(sX).trim(), m;
    if ((m = /^'([^']*)'$/.exec(s))) return m[1];
    if (/^-?\d+(?:[.,]\d+)?$/.test(s)) return s;
    if ((m = /^(VAR|COD|ULT|EXP|TEXTO|CONCATENAR)\(([\s\S]*)\)$/i.exec(s))) {
      var f = m[1].toUpperCase();
      if (f === 'COD') {
        var et = etiquetas[m[2].trim().toUpperCase()] || {};
        return respuestaDe(m[2]).split(';').filter(function (x) { return x !== ''; }).map(function (x) { return et[x] || x; }).join(', ');
      }
      if (f === 'TEXTO') return textoReferencia(m[2]);
      if (f === 'CONCATENAR') {
        var partes = argumentos(m[2]).map(textoReferencia);
        return partes.some(function (x) { return x === null; }) ? null : partes.join('');
      }
      return respuestaDe(m[2]);
    }
    if (motor.numeroDe(s) >= 0) return respuestaDe(s);
    return null;
  }

  // The value of reference r in the interview's language: '' while its
  // condition does not hold; its language version (or its expression) read
  // as above, else its compiled code run.
  function valorReferencia(r, sClave) {
    if (r.codcomp !== undefined && r.codcomp !== '') {
      var c = motor.correTexto(sClave + ':c', r.codcomp, -2);
      if (!c || c.resultado !== 1) return '';
    } else if (r.cnd) return '';
    var fIdiomas = Array.isArray(r.refer) && r.refer.length;
    var t = textoReferencia(fIdiomas ? MB.textoIdioma(r.refer, nIdioma) : String(r.xpr || ''));
    if (t !== null) return t;
    if (!fIdiomas && r.xpr_codcomp) {
      var x = motor.correTexto(sClave + ':x', r.xpr_codcomp, -2);
      if (x) return x.texto !== '' ? x.texto : isFinite(x.resultado) && x.resultado > Interp.PERDIDO ? Interp.formatoGeneral(x.resultado, motor.registro.sepdec) : '';
    }
    return '';
  }
  // "@n" in a text stands for its n-th reference.
  function resuelveReferencias(n, s) {
    var refs = n && Array.isArray(n.refers) ? n.refers : [];
    if (!motor || !refs.length || String(s).indexOf('@') < 0) return s;
    return String(s).replace(/@(\d+)/g, function (todo, d) {
      var r = refs[+d - 1];
      return r ? escapa(valorReferencia(r, 'ref:' + n.pag + ':' + n.pre + ':' + n.tex + ':' + d)) : todo;
    });
  }

  // ---- action buttons ---------------------------------------------------------------
  var NOMBRES_BOTON = {
    BOTONANTERIOR: 'Anterior', BOTONSIGUIENTE: 'Siguiente', BOTONRECHAZAR: 'Rechazar', BOTONRECHAZARLISTA: 'Rechazar por lista',
    BOTONAPLAZAR: 'Aplazar', BOTONAJUSTAR: 'Ajustar', BOTONCENTRAR: 'Centrar', BOTONZOOMSIN: 'Eliminar Zoom',
    'BOTONZOOM+': 'Zoom más', 'BOTONZOOM-': 'Zoom menos', BOTONDATOS: 'Ver datos entrevista', BOTONIDIOMA: 'Seleccionar idioma',
    BOTONPAUSAR: 'Pausar entrevista', BOTONTARJETA: 'Ver tarjeta', BOTONOBSERVACIONES: 'Ver observaciones', BOTON: 'Asignar valor', BTN: 'Ir'
  };
  var RE_BOTON = /#(BOTON[A-Z+-]*|BTN)(\|[^#]*)?#/g;
  var escala = 1, nBotones = 0;

  function dice(s) {
    var m = el('simMensajes');
    if (m) m.textContent = s;
    console.log('simul: ' + s);
  }

  // The button a markup names: its kind, text, image and what it does.
  function boton(sTodo, sTipo, sResto) {
    var campos = (sResto || '').split('|').slice(1), b = document.createElement('button');
    b.type = 'button';
    b.className = 'sim-boton dz-boton';
    b.id = 'BTN_' + sTipo.replace('+', 'MAS').replace('-', 'MENOS') + '_' + (++nBotones);
    b.setAttribute('data-boton', sTipo);
    var sTexto = campos.length ? campos[0] : NOMBRES_BOTON[sTipo];
    var sImg = sTipo === 'BOTON' || sTipo === 'BTN' ? '' : campos[1] || '';
    if (sImg && sImg !== 'noimagen') {
      var img = document.createElement('img');
      img.src = contexto().archivo(sImg);
      img.alt = '';
      var t = String(campos[2] || ''), w = /width=(\d+)/.exec(t), h = /height=(\d+)/.exec(t);
      if (w) img.style.width = w[1] + 'px';
      if (h) img.style.height = h[1] + 'px';
      b.appendChild(img);
    }
    if (sTexto) b.appendChild(document.createTextNode(sTexto));
    else if (!b.firstChild) b.appendChild(document.createTextNode(NOMBRES_BOTON[sTipo] || sTipo));
    if (!NOMBRES_BOTON[sTipo]) {
      b.disabled = true;
      b.title = 'Botón desconocido: ' + sTodo;
      aviso('botón desconocido ' + sTipo);
      return b;
    }
    b.onclick = function () { pulsaBoton(sTipo, campos); };
    return b;
  }

  // Each markup of the screen's texts becomes its button.
  function ponBotones(raiz) {
    var nodos = [], tw = document.createTreeWalker(raiz, NodeFilter.SHOW_TEXT, null);
    while (tw.nextNode()) if (/#(BOTON|BTN)/.test(tw.currentNode.nodeValue)) nodos.push(tw.currentNode);
    nodos.forEach(function (t) {
      var s = t.nodeValue, f = document.createDocumentFragment(), u = 0, m;
      RE_BOTON.lastIndex = 0;
      while ((m = RE_BOTON.exec(s)) !== null) {
        if (m.index > u) f.appendChild(document.createTextNode(s.substring(u, m.index)));
        f.appendChild(boton(m[0], m[1], m[2]));
        u = RE_BOTON.lastIndex;
      }
      if (u < s.length) f.appendChild(document.createTextNode(s.substring(u)));
      t.parentNode.replaceChild(f, t);
    });
  }

  function ponEscala(x) {
    escala = Math.max(0.25, Math.min(4, x));
    contenedor().style.zoom = String(escala);
  }

  // What a user of the interview expects of each kind; what a simulator
  // cannot do is said plainly.
  function pulsaBoton(sTipo, campos) {
    console.log('simul: botón ' + sTipo);
    switch (sTipo) {
      case 'BOTONANTERIOR': anterior(); break;
      case 'BOTONSIGUIENTE': siguiente(); break;
      case 'BTN': siguiente(campos[1]); break;
      case 'BOTONRECHAZAR': case 'BOTONRECHAZARLISTA': termina('Entrevista rechazada'); break;
      case 'BOTONAPLAZAR': termina('Entrevista aplazada'); break;
      case 'BOTONPAUSAR': termina('Entrevista pausada'); break;
      case 'BOTONZOOMSIN': ponEscala(1); break;
      case 'BOTONZOOM+': ponEscala(escala * 1.25); break;
      case 'BOTONZOOM-': ponEscala(escala / 1.25); break;
      case 'BOTONAJUSTAR': {
        var c = contenedor(), W = window.innerWidth || document.documentElement.clientWidth;
        ponEscala(c.offsetWidth > 0 ? W / c.offsetWidth : 1);
        break;
      }
      case 'BOTONCENTRAR': contenedor().style.margin = '0 auto'; break;
      case 'BOTONDATOS': muestraDatos(); break;
      case 'BOTONIDIOMA': eligeIdioma(); break;
      case 'BOTONTARJETA': dice('El simulador no muestra tarjetas'); break;
      case 'BOTONOBSERVACIONES': observaciones(); break;
      case 'BOTON': asigna(campos[1], campos[2], campos[campos.length - 1] !== 'false'); break;
    }
  }

  // "Asignar valor": the value given to the field (replacing its answer,
  // or added to a multiple one when the old value stays).
  function asigna(sVar, sValor, fReemplaza) {
    var sNom = String(sVar || '').trim().toUpperCase(), n = motor.numeroDe(sNom);
    if (n < 0) { dice('No está en el estudio la variable ' + sVar); return; }
    var tip = motor.tipoDe(sNom, MB.TV.ALF), sNuevo = String(sValor === undefined ? '' : sValor);
    var e = entradas[sNom], sAntes = e ? e.leer() : MB.textoRespuesta(motor.valores[sNom], motor.registro.sepdec);
    if (!fReemplaza && sAntes !== '' && (tip === MB.TV.MUL || tip === MB.TV.VIR) && sAntes.split(';').indexOf(sNuevo) < 0) sNuevo = sAntes + ';' + sNuevo;
    if (e) e.poner(sNuevo);
    else {
      var v = MB.leeRespuesta(sNuevo, tip, motor.registro.sepdec);
      if (v === null) { dice(sNom + ': Respuesta no válida'); return; }
      motor.valores[sNom] = v;
    }
    dice(sNom + ' = ' + sNuevo);
  }

  function tablaDatos() {
    var tabla = document.createElement('table');
    tabla.className = 'sim-datos';
    motor.listaRegistro().forEach(function (v) {
      var x = motor.valores[v.nom.toUpperCase()];
      if (x === undefined) return;
      var tr = document.createElement('tr'), a = document.createElement('td'), b = document.createElement('td');
      a.textContent = v.nom;
      b.textContent = MB.textoRespuesta(x, motor.registro.sepdec);
      tr.appendChild(a); tr.appendChild(b); tabla.appendChild(tr);
    });
    return tabla;
  }
  function panel(sId, sTitulo) {
    var p = el(sId);
    if (p) { p.parentNode.removeChild(p); return null; }
    p = document.createElement('div');
    p.id = sId;
    p.className = 'sim-panel';
    var t = document.createElement('div');
    t.className = 'sim-panel-titulo';
    t.textContent = sTitulo;
    p.appendChild(t);
    var barra = el('simBarra');
    contenedor().insertBefore(p, barra || null);
    return p;
  }
  function muestraDatos() { var p = panel('simVerDatos', 'Datos de la entrevista'); if (p) p.appendChild(tablaDatos()); }
  function observaciones() {
    var p = panel('simObservaciones', 'Observaciones'), clave = motor.actual ? motor.actual.pag : 0;
    if (!p) return;
    var t = document.createElement('textarea');
    t.id = 'simTextoObs';
    t.value = obsPregunta[clave] || '';
    t.oninput = function () { obsPregunta[clave] = t.value; };
    p.appendChild(t);
    t.focus();
  }
  function eligeIdioma() {
    var l = json(sesionV('IDIOMAS'), []);
    if (!Array.isArray(l) || l.length < 2) { dice('El estudio tiene un solo idioma'); return; }
    var p = panel('simIdiomas', 'Idioma');
    if (!p) return;
    var sel = document.createElement('select');
    sel.id = 'simIdioma';
    l.forEach(function (x, k) {
      var o = document.createElement('option');
      o.value = String(x && (x.id !== undefined ? x.id : x.nidioma !== undefined ? x.nidioma : k + 1));
      o.textContent = String(x && (x.descripcion || x.nom) || o.value);
      o.selected = Number(o.value) === nIdioma;
      sel.appendChild(o);
    });
    // The screen drawn again in the new language, what was typed kept.
    sel.onchange = function () {
      var r = respuestas();
      nIdioma = parseInt(sel.value, 10) || nIdioma;
      dibujaPantalla();
      for (var k in r) if (entradas[k]) entradas[k].poner(r[k]);
      dice('Idioma ' + nIdioma);
    };
    p.appendChild(sel);
  }
  // A rejection, a postponement or a pause ends the interview with that outcome.
  function termina(sResultado) {
    motor.Terminar(sResultado);
    pantallaFinal();
  }

  function dibujaPantalla() {
    var c = contenedor(), d = dimensiones();
    if (espera) { clearTimeout(espera); espera = null; }
    c.innerHTML = '';
    entradas = {};
    c.classList.add('sim-pagina');
    c.classList.toggle('dz-rwd-sim', fRwd);
    c.style.position = 'relative';
    c.style.width = fRwd ? '100%' : d.w + 'px';
    c.style.height = fRwd ? 'auto' : d.h + 'px';
    c.style.overflow = fRwd ? 'visible' : 'auto';
    c.setAttribute('data-orientacion', orientacion);
    // Priming before any interview draws nothing.
    if (!motor) return;
    if (!motor.actual) { pantallaFinal(); return; }
    cargaEstilos();
    c.classList.toggle('dz-mobile', !fRwd && String(json(valor('ESTILO'), valor('ESTILO'))) === 'MOBILE');
    var pregs = objPagina && Array.isArray(objPagina.pregs) ? objPagina.pregs : [];
    // The k-th question of the page: SIM_PREG_k.
    var mapa = {};
    pregs.forEach(function (q, k) { if (q) mapa[q.preg] = k + 1; });
    var ctx = contexto(mapa);
    guardaEtiquetas(pregs);
    nBotones = 0;
    var alto = function (sClave, sAlto) { var q = nodoBanda(sClave); return !q ? 0 : Math.max(0, fRwd ? DisenoBase.numero(q.ly) : num(sAlto)); };
    var he = alto('ENCABEZADO', 'ALTOENCABEZADOQ'), hp = alto('PIE', 'ALTOPIEQ');
    var area = Dibujo.dibujaBase(ctx, c, d.h, he, hp);
    var W = area.offsetWidth || d.w, H = fRwd ? d.h : area.offsetHeight;
    // The bands first: their size read before the questions make a layout dear.
    dibujaBanda(c.querySelector('.dz-banda-enc'), 'ENCABEZADO', -1, ctx, W);
    dibujaBanda(c.querySelector('.dz-banda-pie'), 'PIE', -2, ctx, W);
    var malos = Dibujo.dibujaPreguntas(ctx, area, pregs, null, W, H);

    // The fields the flow shows on this screen, in its order.
    var visibles = {}, orden = {}, n = 0;
    motor.actual.elementos.forEach(function (x) {
      x.campos.forEach(function (campo) { var s = String(campo.nom).toUpperCase(); visibles[s] = campo; orden[s] = n++; });
    });
    // The page's field nodes by name (the last of a name, as drawn).
    var nodos = {};
    pregs.forEach(function (q) { (q && q.vars || []).forEach(function (v) { if (v) nodos[String(v.nom).toUpperCase()] = v; }); });
    // Fields of the page the flow does not show (hidden, filtered) are not drawn.
    Array.prototype.forEach.call(area.querySelectorAll('[data-dz="V"]'), function (div) {
      var sNom = div.id.replace(/^SIM_VAR_/, '');
      if (!visibles[sNom]) { div.parentNode.removeChild(div); return; }
      var nodo = nodos[sNom] || null;
      div.classList.add('sim-campo');
      div.classList.remove('dz-inactivo');
      var ew = div.querySelector('.dz-widget') ? dibujaWidget(div, visibles[sNom], nodo, sNom) : null;
      if (ew) {
        ew.caja = div;
        entradas[sNom] = ew;
        ew.poner(MB.textoRespuesta(motor.valores[sNom], motor.registro.sepdec));
      } else enlaza(sNom, visibles[sNom], div, Array.prototype.slice.call(div.querySelectorAll('input,select,textarea,button')));
      spanError(sNom, div);
    });
    pregs.forEach(function (q) {
      if (!q || !q.tabitems) return;
      var grid = el('DIV_TABITEM_' + String(q.tabitems.nom || ''));
      if (grid) enlazaTabla(grid, q.tabitems, visibles, orden);
    });
    // What the flow shows but the page cannot place still gets an answer box.
    var resto = null;
    motor.actual.elementos.forEach(function (x) {
      x.campos.forEach(function (campo) {
        var s = String(campo.nom).toUpperCase();
        if (entradas[s]) return;
        if (!resto) { resto = document.createElement('div'); resto.className = 'sim-resto'; c.appendChild(resto); }
        dibujaSuelto(resto, campo);
        malos.push(s);
      });
    });
    sincronizaAbiertas(c, visibles);
    ponBotones(c);
    if (escala !== 1) c.style.zoom = String(escala);
    if (fRwd) Array.prototype.forEach.call(area.querySelectorAll('.dz-preg > .dz-comp'), function (h) {
      h.style.position = 'relative'; h.style.left = ''; h.style.top = ''; h.style.width = 'auto'; h.style.height = 'auto';
    });
    if (malos.length) {
      var m = document.createElement('div');
      m.id = 'simNoDibujado';
      m.className = 'sim-aviso';
      m.textContent = 'No se pudo dibujar en su sitio: ' + malos.join(', ');
      c.insertBefore(m, c.firstChild);
      aviso('no se pudo dibujar en su sitio: ' + malos.join(', '));
    }
    var barra = document.createElement('div');
    barra.id = 'simBarra';
    barra.className = 'sim-barra';
    var mens = document.createElement('div');
    mens.id = 'simMensajes';
    mens.className = 'sim-mensajes';
    mens.setAttribute('role', 'alert');
    barra.appendChild(mens);
    [['btnAnterior', 'Anterior', anterior], ['btnSiguiente', 'Siguiente', siguiente]].forEach(function (b) {
      var bt = document.createElement('button');
      bt.id = b[0];
      bt.type = 'button';
      bt.textContent = b[1];
      bt.onclick = b[2];
      barra.appendChild(bt);
    });
    c.appendChild(barra);
    if (!motor.historia.length) barra.querySelector('#btnAnterior').disabled = true;
    var primero = c.querySelector('.sim-campo input:not([disabled]),.sim-campo textarea,.sim-campo select,tr[data-nom] input');
    if (primero) primero.focus();
    console.log('simul: pantalla ' + motor.actual.pag);
  }

  // The open part of a semi-open answer follows its opening code on the
  // screen: its controls are enabled only while the code is chosen.
  function sincronizaAbiertas(c, visibles) {
    var abiertas = Object.keys(visibles).filter(function (s) {
      var v = visibles[s];
      return entradas[s] && v.varsemi && String(v.codsemi === undefined || v.codsemi === null ? '' : v.codsemi).trim() !== '';
    });
    var sincroniza = function () {
      var r = respuestas();
      abiertas.forEach(function (s) {
        var f = motor.Abierto(visibles[s], r), caja = entradas[s].caja;
        caja.classList.toggle('sim-cerrado', !f);
        Array.prototype.forEach.call(caja.querySelectorAll('input,select,textarea,button'), function (i) { i.disabled = !f; });
      });
    };
    c.onchange = c.oninput = abiertas.length ? sincroniza : null;
    if (abiertas.length) sincroniza();
  }

  function respuestas() {
    var r = {};
    for (var k in entradas) r[k] = entradas[k].leer();
    return r;
  }

  // Siguiente moves on or says why not: each refused field in its box and
  // all of them, or the control's message, in the screen's message line.
  function siguiente(sIr) {
    if (!motor) return;
    if (!motor.actual) { pantallaFinal(); return; }
    var r = motor.Siguiente(respuestas(), nIdioma, typeof sIr === 'string' ? sIr : undefined);
    Array.prototype.forEach.call(contenedor().querySelectorAll('.sim-error'), function (s) { s.textContent = ''; });
    var lineas = [];
    for (var k in r.errores) {
      var s = el('ERR_' + k);
      if (s) s.textContent = r.errores[k];
      lineas.push(k + ': ' + r.errores[k]);
      console.log('simul: rechaza ' + k + ': ' + r.errores[k]);
    }
    lineas = lineas.concat(r.mensajes.map(function (x) { return x.texto; }));
    if (!r.avanza && !lineas.length) lineas.push('No se puede continuar');
    var m = el('simMensajes');
    if (m) m.textContent = lineas.join(' | ');
    r.mensajes.forEach(function (x) { console.log('simul: control ' + (x.rechaza ? 'rechaza' : 'avisa') + ': ' + x.texto); });
    if (r.avanza) pidePagina();
  }

  function anterior() {
    if (!motor) return;
    motor.Anterior();
    pidePagina();
  }

  function pantallaFinal() {
    var c = contenedor();
    c.innerHTML = '';
    var t = document.createElement('div');
    t.id = 'simFin';
    t.textContent = motor && motor.resultado ? motor.resultado : 'Fin de la entrevista';
    t.style.margin = '12px';
    c.appendChild(t);
    // Every answer given, as the record keeps it.
    if (motor) {
      var tabla = tablaDatos();
      tabla.id = 'simDatos';
      c.appendChild(tabla);
    }
    [['btnGuardar', 'Guardar', guardar], ['btnVerDatos', 'Ver datos', verDatos],
      ['btnReiniciar', 'Reiniciar', function () { manda('simul.IniciarSimul'); }],
      ['btnSalir', 'Salir', function () { manda('simul.SalirSimul'); }]].forEach(function (b) {
      var bt = document.createElement('button');
      bt.id = b[0];
      bt.textContent = b[1];
      bt.onclick = b[2];
      bt.style.margin = '4px';
      c.appendChild(bt);
    });
    console.log(motor && motor.resultado ? 'simul: fin: ' + motor.resultado : 'simul: fin');
  }

  function guardar(sId) {
    if (!motor) return;
    var id = typeof sId === 'string' ? sId : window.prompt('Identificador de la prueba', '');
    if (id === null || id === undefined) return;
    manda('simul.guardarSimul', motor.RegistroPrueba(id));
  }
  function verDatos() { if (motor) manda('simul.visualizarDatos', motor.DatosRegistro()); }

  return {
    iniciar: function (fPrueba) {
      crearMotor();
      var k = 0;
      if (fPrueba && prueba) k = motor.CargarPrueba(prueba);
      motor.Empezar(k);
      pidePagina();
    },
    cargarPrueba: function (rec) { prueba = json(rec, null); },
    mostrar: function () { dibujaPantalla(); },
    orientar: function (o) {
      var nueva = o === 'L' ? 'L' : 'P';
      if (nueva !== orientacion) orientacion = nueva;
    },
    girar: function () { orientacion = orientacion === 'L' ? 'P' : 'L'; },
    rwd: function (datos) { fRwd = true; datosRwd = json(datos, {}); },
    fin: function () { motor = null; },
    motor: function () { return motor; },
    guardar: guardar, verDatos: verDatos, siguiente: siguiente, anterior: anterior,
    dimensiones: dimensiones
  };
})();

function iniciarEntrevista(fPrueba) { Simul.iniciar(!!fPrueba); }
function iniciarEntrevistaSimulador() {}
function cargarVariablesCompilador(f) { if (Array.isArray(f)) flujo = f; }
function cargarOpcSimul(rec) { Simul.cargarPrueba(rec); }
// The responsive frame gets the whole study in one object.
function cargarObjEntrevista(sCodEst, sModo, nCero, nIdioma, fAlgo, sDatos) { Simul.rwd(sDatos); }
function mostrarNuevaPaginaDispositivo() { Simul.mostrar(); }
function mostrarNuevaPagina() { Simul.mostrar(); }
// The device turns to "P" (portrait) or "L" (landscape); the callback always runs.
function cambiaOrientacionDispositivo(o, alTerminar) {
  try { Simul.orientar(o); } finally { if (typeof alTerminar === 'function') alTerminar(); }
}
function finalizarEntrevistaSimulador() { Simul.fin(); }
function inicializarEscala() {}
function dimensionarContenedor() {
  var c = document.getElementById('divContenedor'), d = Simul.dimensiones();
  if (c) { c.style.width = d.w + 'px'; c.style.height = d.h + 'px'; }
}
function entrevistaCentrar() {
  var c = document.getElementById('divContenedor');
  if (c) c.style.margin = '0 auto';
}
// Sizes the responsive frame to the chosen resolution.
function visSimul() {
  var f = window.frameElement || document.getElementById('divSimularwd');
  if (f && ResH > 0 && ResV > 0) { f.style.width = ResH + 'px'; f.style.height = ResV + 'px'; }
}
function desactivarTeclado(captura) { tecladoCapturado = !!captura; }
// Enter answers the screen, as Siguiente does.
document.onkeydown = function (e) {
  if (!tecladoCapturado && e && e.key === 'Enter' && !(e.target && e.target.tagName === 'TEXTAREA')) {
    Simul.siguiente();
    return false;
  }
  return true;
};
