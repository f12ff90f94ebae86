"""The colours a page really draws, read from its computed styles in the browser, and their
contrast by WCAG's relative luminance.

READ_COLOUR_PAIRS lists every shown text with its colour and the colour behind it (for a text
in the drawing, whatever lies under its middle), and every shown frame (a stroke in the
drawing, a border of the page) with the colour around it. Transparency is mixed in.
"""

# Colours as [r, g, b, alpha]; what an element paints behind its content over its ancestors.
COLOUR_HELPERS = """
const parseColour = text => {
  const found = /rgba?\\(([^)]*)\\)/.exec(text || '');
  if (!found) return null;
  const v = found[1].split(/[\\s,\\/]+/).filter(Boolean).map(Number);
  return [v[0], v[1], v[2], v.length > 3 ? v[3] : 1];
};
const over = (top, below) =>
  [0, 1, 2].map(i => top[i] * top[3] + below[i] * (1 - top[3])).concat([1]);
const opacityOf = element => {
  let opacity = 1;
  for (let e = element; e && e.nodeType === 1; e = e.parentElement) {
    opacity *= Number(getComputedStyle(e).opacity);
  }
  return opacity;
};
const faded = (colour, element, own) =>
  colour && [colour[0], colour[1], colour[2], colour[3] * own * opacityOf(element)];
const backgroundOf = element => {
  const layers = [];
  for (let e = element; e && e.nodeType === 1; e = e.parentElement) {
    const colour = faded(parseColour(getComputedStyle(e).backgroundColor), e, 1);
    if (colour && colour[3] > 0) layers.push(colour);
    if (colour && colour[3] >= 1) break;
  }
  return layers.reduceRight((below, layer) => over(layer, below), [255, 255, 255, 1]);
};
"""

READ_COLOUR_PAIRS = "(() => {" + COLOUR_HELPERS + """
  const pairs = [];
  const add = (kind, what, fg, bg) => {
    if (!fg || fg[3] === 0) return;
    pairs.push({kind, what, fg: over(fg, bg).slice(0, 3), bg: bg.slice(0, 3)});
  };
  const isDisabled = e => e.closest('button:disabled, select:disabled') !== null;
  const isShown = e => e.getClientRects().length > 0 &&
      e.checkVisibility({opacityProperty: true, visibilityProperty: true});
  // A shape's own fill, a use element's from the shape it copies.
  const fillOf = shape => {
    const source = shape.tagName === 'use'
      ? document.querySelector(shape.getAttribute('href')) : shape;
    const style = getComputedStyle(source);
    return faded(parseColour(style.fill), shape, Number(style.fillOpacity));
  };
  // What lies under the middle of a text of the drawing.
  const underSvgText = text => {
    let box = text.getBoundingClientRect();
    if (box.top < 0 || box.bottom > innerHeight || box.left < 0 || box.right > innerWidth) {
      text.scrollIntoView({block: 'center', inline: 'center'});
      box = text.getBoundingClientRect();
    }
    const below = document.elementsFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    for (const e of below) {
      if (e === text) continue;
      if (!(e instanceof SVGElement)) return backgroundOf(e);
      if (e.tagName === 'svg') return backgroundOf(e.parentElement);
      const fill = fillOf(e);
      if (fill && fill[3] > 0) return over(fill, backgroundOf(e.closest('svg').parentElement));
    }
    return [255, 255, 255, 1];
  };
  const nameOfText = text => {
    if (text.classList.contains('h')) return 'text.h';
    return text.closest('.onpath') ? 'text in a board of the path' : 'text in a board';
  };
  // Texts drawn alike in boards drawn alike are read a few times, not hundreds.
  const alike = new Map();
  const drawnAlike = (text, style) => {
    const board = text.closest('[role=listitem]');
    const key = [style.fill, style.fontWeight, opacityOf(text), text.getAttribute('class'),
                 board && board.getAttribute('class')]
      .join('|');
    alike.set(key, (alike.get(key) || 0) + 1);
    return alike.get(key) > 3;
  };
  for (const text of document.querySelectorAll('svg text')) {
    if (!text.textContent.trim() || !isShown(text)) continue;
    const style = getComputedStyle(text);
    if (drawnAlike(text, style)) continue;
    add('text', nameOfText(text), faded(parseColour(style.fill), text, Number(style.fillOpacity)),
        underSvgText(text));
  }
  for (const e of document.body.querySelectorAll('*')) {
    if (e instanceof SVGElement || ['SCRIPT', 'STYLE', 'OPTION'].includes(e.tagName)) continue;
    if (!isShown(e) || isDisabled(e)) continue;
    const style = getComputedStyle(e);
    const ownText = Array.from(e.childNodes).some(n => n.nodeType === 3 && n.textContent.trim());
    if (ownText || e.tagName === 'SELECT') {
      add('text', e.tagName.toLowerCase() + (e.id ? '#' + e.id : ''),
          faded(parseColour(style.color), e, 1), backgroundOf(e));
    }
    if (style.borderTopStyle !== 'none' && parseFloat(style.borderTopWidth) > 0) {
      add('frame', 'border of ' + e.tagName.toLowerCase() + (e.className ? '.' + e.className : ''),
          faded(parseColour(style.borderTopColor), e, 1), backgroundOf(e.parentElement));
    }
  }
  for (const shape of document.querySelectorAll('svg :is(rect, use, path, line, circle)')) {
    if (shape.closest('defs') || !isShown(shape)) continue;
    const source = shape.tagName === 'use'
      ? document.querySelector(shape.getAttribute('href')) : shape;
    const style = getComputedStyle(source);
    if (style.stroke === 'none' || parseFloat(style.strokeWidth) === 0) continue;
    add('frame', 'frame of ' + shape.tagName + (shape.id ? '#' + shape.id : ''),
        faded(parseColour(style.stroke), shape, Number(style.strokeOpacity)),
        backgroundOf(shape.closest('svg').parentElement));
  }
  return pairs;
})()"""

# The outline of the focused element and what lies around it.
READ_FOCUS_RING = "(() => {" + COLOUR_HELPERS + """
  const e = document.activeElement;
  const style = getComputedStyle(e);
  return {id: e.id || e.textContent, tag: e.tagName, pressed: e.getAttribute('aria-pressed'),
          style: style.outlineStyle, width: parseFloat(style.outlineWidth),
          colour: parseColour(style.outlineColor).slice(0, 3),
          around: backgroundOf(e.parentElement).slice(0, 3)};
})()"""


def luminance(rgb):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(first, second):
    """WCAG's contrast ratio, 1 to 21."""
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)
