'use strict';
// The page's own device, for the picture while it moves at a scale between
// whole ones: the painter's operations, as the core hands them over
// (web/operation_words.h), drawn on a 2D canvas as the cairo device draws
// them. Lines are 1-unit strokes through pixel centres with round caps and
// joins, ellipses, sectors and polygons have the same outlines, and the text
// is set glyph by glyph at the baked glyphs' pen positions in the very font
// files they were baked from. The browser's own drawing is many times faster
// than cairo compiled to WebAssembly; its antialiasing differs from cairo's
// by a shade along the edges, which is why the page shows cairo's picture
// once the picture stands still.
const CanvasDevice = (() => {
  const kLine = 1;
  const kEllipse = 2;
  const kPie = 3;
  const kPolygon = 4;
  const kText = 5;
  // The words each kind takes after its own, but for the points of a
  // polygon and the glyphs of a text, which follow their count.
  const kFixedWords = {[kLine]: 5, [kEllipse]: 6, [kPie]: 10, [kPolygon]: 3, [kText]: 9};

  const styles = new Map();
  // A colour 0xBBGGRR as the canvas takes it.
  function Style(color) {
    let style = styles.get(color);
    if (style === undefined) {
      style = `rgb(${color & 0xFF},${(color >> 8) & 0xFF},${(color >> 16) & 0xFF})`;
      styles.set(color, style);
    }
    return style;
  }

  // The font numbers that the words' texts use.
  function FontsOf(words) {
    const fonts = new Set();
    for (let at = 2; at < words.length;) {
      const kind = words[at];
      const fixed = kFixedWords[kind];
      if (kind === kText && words[at + 8] >= 0) fonts.add(words[at + 8]);
      at += 1 + fixed + (kind === kPolygon || kind === kText ? 2 * words[at + fixed] : 0);
    }
    return fonts;
  }

  // `core` is the page's module.
  function Create(core) {
    // Font number to {family, ready, loaded}: each file of the core's loaded
    // once as a web font of a name of the page's own.
    const faces = new Map();
    function Face(number) {
      let face = faces.get(number);
      if (face) return face;
      const at = core._wavemix_font(number);
      face = {family: `wavemix-font-${number}`, ready: false};
      faces.set(number, face);
      if (!at) {
        face.loaded = Promise.reject(new Error(`the core carries no font ${number}`));
        face.loaded.catch(() => {});
        return face;
      }
      const font = new FontFace(face.family, core.HEAPU8.slice(at, at + core._wavemix_font_size()));
      face.loaded = font.load().then(() => {
        document.fonts.add(font);
        face.ready = true;
      });
      // A font that does not load leaves the picture to cairo.
      face.loaded.catch(() => {});
      return face;
    }

    // The operations for settings as the page reads them, or null where the
    // core refuses them.
    function Operations(s) {
      const at = core._wavemix_operations(s.type, s.terms, s.radius, s.angle, s.curve ? 1 : 0);
      if (!at) return null;
      // A copy: the font files, unpacked on first use, may move the memory.
      return new Int32Array(core.HEAPU8.buffer, at, core._wavemix_operations_size()).slice();
    }

    // Resolves once the words' fonts can draw, rejects where one cannot: for
    // a caller that must have the canvas device's picture, not cairo's.
    const Load = (words) => Promise.all([...FontsOf(words)].map((number) => Face(number).loaded));

    // Draws the words at `scale` device pixels per picture pixel on the
    // context's canvas, sized as cairo's picture at that scale is: each side
    // rounded up. False, and nothing drawn, while a font is still loading.
    function Draw(context, words, scale) {
      if (![...FontsOf(words)].every((number) => Face(number).ready)) return false;
      const [width, height] = [words[0], words[1]];
      const canvas = context.canvas;
      const [canvasWidth, canvasHeight] = [Math.ceil(width * scale), Math.ceil(height * scale)];
      if (canvas.width !== canvasWidth || canvas.height !== canvasHeight) {
        canvas.width = canvasWidth;
        canvas.height = canvasHeight;
      }
      context.save();
      // The white ground under all of it: where the picture covers the last
      // row and column only in part, cairo's picture is white beyond.
      context.setTransform(1, 0, 0, 1, 0, 0);
      context.fillStyle = 'white';
      context.fillRect(0, 0, canvasWidth, canvasHeight);
      context.setTransform(scale, 0, 0, scale, 0, 0);
      context.beginPath();
      context.rect(0, 0, width, height);
      context.clip();
      context.lineWidth = 1;
      context.lineCap = 'round';
      context.lineJoin = 'round';
      context.textAlign = 'left';
      context.textBaseline = 'alphabetic';
      context.direction = 'ltr';
      Replay(context, words);
      context.restore();
      return true;
    }

    function Replay(context, w) {
      // Consecutive lines of one colour, each from where the last one ended,
      // as one stroked path, as the cairo device strokes them.
      const line = {open: false, endX: 0, endY: 0, pen: 0, stopX: 0, stopY: 0};
      const Finish = () => {
        if (!line.open) return;
        context.lineTo(line.stopX, line.stopY);
        context.strokeStyle = Style(line.pen);
        context.stroke();
        line.open = false;
      };
      // The raster sets a line's pixels up to, not including, its end: the
      // path stops half a step short, where the round cap reaches that
      // pixel's centre.
      const Line = (pen, fromX, fromY, toX, toY) => {
        const dx = toX - fromX;
        const dy = toY - fromY;
        const steps = Math.max(Math.abs(dx), Math.abs(dy));
        if (steps === 0) return;
        if (line.open && fromX === line.endX && fromY === line.endY && pen === line.pen) {
          context.lineTo(line.endX + 0.5, line.endY + 0.5);
        } else {
          Finish();
          context.beginPath();
          context.moveTo(fromX + 0.5, fromY + 0.5);
          line.open = true;
          line.pen = pen;
        }
        line.endX = toX;
        line.endY = toY;
        line.stopX = toX + 0.5 - 0.5 * dx / steps;
        line.stopY = toY + 0.5 - 0.5 * dy / steps;
      };
      // The path filled with the brush where it is solid, then outlined.
      const FillAndOutline = (pen, brush) => {
        if (brush >= 0) {
          context.fillStyle = Style(brush);
          context.fill('evenodd');
        }
        context.strokeStyle = Style(pen);
        context.stroke();
      };
      // The box of two corners; one that is a pixel thin is all outline.
      // Null where there is no more to draw.
      const BoxOf = (pen, x1, y1, x2, y2) => {
        const box = {left: Math.min(x1, x2), top: Math.min(y1, y2), right: Math.max(x1, x2),
                     bottom: Math.max(y1, y2)};
        const [width, height] = [box.right - box.left, box.bottom - box.top];
        if (width <= 0 || height <= 0) return null;
        if (width > 1 && height > 1) {
          // The ellipse through the centres of the box's outermost pixels,
          // whose 1-unit outline reaches the box's edges.
          return {...box, centreX: (box.left + box.right) / 2, centreY: (box.top + box.bottom) / 2,
                  radiusX: (width - 1) / 2, radiusY: (height - 1) / 2};
        }
        context.fillStyle = Style(pen);
        context.fillRect(box.left, box.top, width, height);
        return null;
      };
      const Pie = (pen, brush, b, startX, startY, endX, endY) => {
        const Angle = (x, y) => {
          const dx = x + 0.5 - b.centreX;
          const dy = y + 0.5 - b.centreY;
          return dx === 0 && dy === 0 ? 0 : Math.atan2(dy / b.radiusY, dx / b.radiusX);
        };
        // Doubled directions from the centre, exact; one through the centre
        // itself is taken as +x.
        const Direction = (x, y) => {
          const dx = 2 * x + 1 - (b.left + b.right);
          const dy = 2 * y + 1 - (b.top + b.bottom);
          return dx === 0 && dy === 0 ? [1, 0] : [dx, dy];
        };
        const [sx, sy] = Direction(startX, startY);
        const [ex, ey] = Direction(endX, endY);
        const start = Angle(startX, startY);
        context.beginPath();
        context.moveTo(b.centreX, b.centreY);
        if (sx * ey - sy * ex === 0 && sx * ex + sy * ey >= 0) {
          // Rays in the same direction: the whole ellipse, in two halves, as
          // a canvas takes a turn of not quite 2π as none.
          context.ellipse(b.centreX, b.centreY, b.radiusX, b.radiusY, 0, start, start - Math.PI, true);
          context.ellipse(b.centreX, b.centreY, b.radiusX, b.radiusY, 0, start - Math.PI, start - 2 * Math.PI,
                          true);
        } else {
          context.ellipse(b.centreX, b.centreY, b.radiusX, b.radiusY, 0, start, Angle(endX, endY), true);
        }
        context.closePath();
        FillAndOutline(pen, brush);
      };
      let font = '';
      const Text = (at) => {
        const [brush, cellX, cellY, width, ascent, descent, em, number, count] = w.subarray(at, at + 9);
        if (number < 0) return;
        if (brush >= 0) {
          context.fillStyle = Style(brush);
          context.fillRect(cellX, cellY, width, ascent + descent);
        }
        const wanted = `${em}px "${Face(number).family}"`;
        if (wanted !== font) {
          context.font = wanted;
          font = wanted;
        }
        context.fillStyle = 'black';
        const baseline = cellY + ascent;
        for (let g = at + 9; g < at + 9 + 2 * count; g += 2) {
          context.fillText(String.fromCodePoint(w[g + 1]), w[g], baseline);
        }
      };

      for (let at = 2; at < w.length;) {
        const kind = w[at];
        if (kind === kLine) {
          Line(w[at + 1], w[at + 2], w[at + 3], w[at + 4], w[at + 5]);
        } else {
          Finish();
          if (kind === kEllipse || kind === kPie) {
            const b = BoxOf(w[at + 1], w[at + 3], w[at + 4], w[at + 5], w[at + 6]);
            if (b && kind === kEllipse) {
              context.beginPath();
              context.ellipse(b.centreX, b.centreY, b.radiusX, b.radiusY, 0, 0, 2 * Math.PI);
              context.closePath();
              FillAndOutline(w[at + 1], w[at + 2]);
            } else if (b) {
              Pie(w[at + 1], w[at + 2], b, w[at + 7], w[at + 8], w[at + 9], w[at + 10]);
            }
          } else if (kind === kPolygon && w[at + 3] > 0) {
            context.beginPath();
            for (let p = at + 4; p < at + 4 + 2 * w[at + 3]; p += 2) context.lineTo(w[p] + 0.5, w[p + 1] + 0.5);
            context.closePath();
            FillAndOutline(w[at + 1], w[at + 2]);
          } else if (kind === kText) {
            Text(at + 1);
          }
        }
        const fixed = kFixedWords[kind];
        at += 1 + fixed + (kind === kPolygon || kind === kText ? 2 * w[at + fixed] : 0);
      }
      Finish();
    }

    return {Operations, Load, Draw};
  }

  return {Create};
})();
