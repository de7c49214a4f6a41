// The Torvane basket.
//
// The search results page and the shop's product pages call
//   AnadeProductoACestaReserva(cantidad, pagina, nombre, precio)
// with the quantity typed by the shopper, the product's page ("GD0101-123456.htm"),
// its name and its unit price in pesetas without thousands dots ("1250"; a
// decimal comma is accepted). The basket lives in the browser's localStorage,
// so it survives page changes and reloads, and is drawn in the top frame
// (Arriba): its pages hold an element "cesta" and call MuestraCesta() on load.
//
// Names and pages are shown as text, never as markup. This file is ASCII:
// letters with accents are written as \u escapes.

var CLAVE_CESTA = 'torvane.cesta';
var MAXIMO_UNIDADES = 99;
var PAGINA_VALIDA = /^[A-Za-z0-9 _.\-]+\.htm$/;

// Where the basket is kept: localStorage, or the top window when the browser
// refuses storage (private modes, files opened from disk).
function LeeTextoCesta() {
  try {
    return window.localStorage.getItem(CLAVE_CESTA);
  } catch (e) {
    return top.cestaTorvane || null;
  }
}

function GuardaTextoCesta(texto) {
  try {
    window.localStorage.setItem(CLAVE_CESTA, texto);
  } catch (e) {
    top.cestaTorvane = texto;
  }
}

function LineaValida(linea) {
  return linea !== null && typeof linea === 'object' &&
         typeof linea.nombre === 'string' && typeof linea.pagina === 'string' &&
         typeof linea.precio === 'number' && isFinite(linea.precio) && linea.precio >= 0 &&
         typeof linea.cantidad === 'number' && Math.floor(linea.cantidad) === linea.cantidad &&
         linea.cantidad >= 1 && linea.cantidad <= MAXIMO_UNIDADES;
}

// The basket's lines; whatever is stored and does not look like a basket is dropped.
function LeeCesta() {
  var texto = LeeTextoCesta();
  if (!texto) return [];
  try {
    var lineas = JSON.parse(texto);
    return Array.isArray(lineas) ? lineas.filter(LineaValida) : [];
  } catch (e) {
    return [];
  }
}

function GuardaCesta(lineas) {
  GuardaTextoCesta(JSON.stringify(lineas));
}

// "1".."99" -> the number; anything else (empty, 0, signs, decimals, letters) -> 0.
function LeeCantidad(texto) {
  texto = String(texto === undefined || texto === null ? '' : texto).replace(/^\s+|\s+$/g, '');
  if (!/^[0-9]{1,2}$/.test(texto)) return 0;
  var cantidad = parseInt(texto, 10);
  return cantidad >= 1 && cantidad <= MAXIMO_UNIDADES ? cantidad : 0;
}

// "1250" -> 1250, "12,50" -> 12.5; anything else -> NaN.
function LeePrecio(texto) {
  texto = String(texto === undefined || texto === null ? '' : texto).replace(/^\s+|\s+$/g, '');
  if (!/^[0-9]{1,9}(,[0-9]{1,2})?$/.test(texto)) return NaN;
  return parseFloat(texto.replace(',', '.'));
}

// 1250 -> "1.250 pts", 12.5 -> "12,50 pts".
function FormatoPesetas(valor) {
  var centimos = Math.round(valor * 100);
  var entero = String(Math.floor(centimos / 100)).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  var resto = centimos % 100;
  return entero + (resto ? ',' + (resto < 10 ? '0' : '') + resto : '') + ' pts';
}

// The document that shows the basket: this one, or the top frame's.
function DocumentoCesta() {
  if (document.getElementById('cesta')) return document;
  try {
    var arriba = top.Dcha.Arriba.document;
    if (arriba.getElementById('cesta')) return arriba;
  } catch (e) {
    // No frameset around this page, or the top frame shows another site.
  }
  return null;
}

function Aviso(texto) {
  var documento = DocumentoCesta();
  if (!documento) {
    window.alert(texto);
    return;
  }
  MuestraCesta(documento);
  var aviso = documento.getElementById('aviso');
  if (aviso) aviso.textContent = texto;
}

function AnadeProductoACestaReserva(cantidad, pagina, nombre, precio) {
  var unidades = LeeCantidad(cantidad);
  if (!unidades) {
    Aviso('La cantidad debe ser un n\u00famero entero del 1 al ' + MAXIMO_UNIDADES + '.');
    return;
  }
  var precioUnidad = LeePrecio(precio);
  if (isNaN(precioUnidad)) {
    Aviso('Este producto no tiene precio en la tienda: cons\u00faltalo en la farmacia.');
    return;
  }
  nombre = String(nombre);
  pagina = String(pagina);

  var lineas = LeeCesta();
  var linea = null;
  for (var i = 0; i < lineas.length; i++) {
    if (lineas[i].pagina === pagina && lineas[i].nombre === nombre && lineas[i].precio === precioUnidad) {
      linea = lineas[i];
      break;
    }
  }
  var aviso = 'A\u00f1adido a la cesta.';
  if (linea) {
    linea.cantidad += unidades;
    if (linea.cantidad > MAXIMO_UNIDADES) {
      linea.cantidad = MAXIMO_UNIDADES;
      aviso = 'Como m\u00e1ximo ' + MAXIMO_UNIDADES + ' unidades de cada producto.';
    }
  } else {
    lineas.push({ pagina: pagina, nombre: nombre, precio: precioUnidad, cantidad: unidades });
  }
  GuardaCesta(lineas);
  Aviso(aviso);
}

function QuitaDeCesta(posicion) {
  var lineas = LeeCesta();
  lineas.splice(posicion, 1);
  GuardaCesta(lineas);
  MuestraCesta();
}

function VaciaCesta() {
  GuardaCesta([]);
  MuestraCesta();
}

function Celda(documento, fila, clase, texto) {
  var celda = documento.createElement(fila.parentNode && fila.parentNode.tagName === 'THEAD' ? 'th' : 'td');
  if (clase) celda.className = clase;
  if (texto !== undefined) celda.textContent = texto;
  fila.appendChild(celda);
  return celda;
}

// Draws the basket into the element "cesta" of `documento` (by default the
// document that shows the basket): one line per product with its quantity,
// unit price and amount, the total, and buttons to remove and to empty.
function MuestraCesta(documento) {
  documento = documento || DocumentoCesta();
  if (!documento) return;
  var contenedor = documento.getElementById('cesta');
  if (!contenedor) return;
  var lineas = LeeCesta();
  var avisoAnterior = documento.getElementById('aviso');
  var textoAviso = avisoAnterior ? avisoAnterior.textContent : '';
  while (contenedor.firstChild) contenedor.removeChild(contenedor.firstChild);

  var aviso = documento.createElement('div');
  aviso.id = 'aviso';
  aviso.className = 'aviso';
  aviso.textContent = textoAviso;  // a redraw keeps the last message

  if (lineas.length === 0) {
    var vacia = documento.createElement('span');
    vacia.className = 'vacia';
    vacia.textContent = 'Tu cesta est\u00e1 vac\u00eda.';
    contenedor.appendChild(vacia);
    contenedor.appendChild(aviso);
    return;
  }

  var tabla = documento.createElement('table');
  tabla.id = 'lineas-cesta';
  var cabecera = tabla.appendChild(documento.createElement('thead')).appendChild(documento.createElement('tr'));
  Celda(documento, cabecera, '', 'Tu cesta');
  Celda(documento, cabecera, 'numero', 'Cantidad');
  Celda(documento, cabecera, 'numero', 'Precio');
  Celda(documento, cabecera, 'numero', 'Importe');
  Celda(documento, cabecera, '', '');
  var cuerpo = tabla.appendChild(documento.createElement('tbody'));
  var total = 0;
  var unidades = 0;
  lineas.forEach(function (linea, posicion) {
    var fila = cuerpo.appendChild(documento.createElement('tr'));
    fila.className = 'linea';
    var celdaNombre = Celda(documento, fila, 'nombre');
    if (PAGINA_VALIDA.test(linea.pagina)) {
      var enlace = documento.createElement('a');
      enlace.href = 'Ostrel/' + linea.pagina;  // the basket's pages are at the site root
      enlace.target = 'Centro';
      enlace.textContent = linea.nombre;
      celdaNombre.appendChild(enlace);
    } else {
      celdaNombre.textContent = linea.nombre;
    }
    Celda(documento, fila, 'cantidad', String(linea.cantidad));
    Celda(documento, fila, 'precio', FormatoPesetas(linea.precio));
    Celda(documento, fila, 'importe', FormatoPesetas(linea.precio * linea.cantidad));
    var quitar = documento.createElement('button');
    quitar.type = 'button';
    quitar.textContent = 'Quitar';
    // Handlers as attributes: they run in the basket's own page, which loads
    // this script too, even after the page that drew them has gone.
    quitar.setAttribute('onclick', 'QuitaDeCesta(' + posicion + ')');
    Celda(documento, fila, '').appendChild(quitar);
    total += linea.precio * linea.cantidad;
    unidades += linea.cantidad;
  });
  var pie = cuerpo.appendChild(documento.createElement('tr'));
  pie.className = 'total';
  Celda(documento, pie, '', 'Total');
  Celda(documento, pie, 'cantidad', String(unidades));
  Celda(documento, pie, '', '');
  Celda(documento, pie, 'importe', FormatoPesetas(total)).id = 'total-cesta';
  var vaciar = documento.createElement('button');
  vaciar.type = 'button';
  vaciar.textContent = 'Vaciar';
  vaciar.setAttribute('onclick', 'VaciaCesta()');
  Celda(documento, pie, '').appendChild(vaciar);

  contenedor.appendChild(aviso);
  contenedor.appendChild(tabla);
}

// Another frame or window of the shop changed the basket.
window.addEventListener('storage', function (evento) {
  if (evento.key === CLAVE_CESTA || evento.key === null) MuestraCesta();
});
