// How closely one rendering of the picture with blended edges follows
// another, RGBA bytes of the same size: whether each puts its ink where the
// other does, in a like colour, and how many pixels differ. Text is compared
// box by box by the amount of its ink alone, as the browsers hint glyphs
// otherwise than cairo and FreeType do.
'use strict';

// A pixel is ink when some channel lies this far from white or farther: drawn
// at least half, not a faint fringe. A like pixel is ink at half that, with no
// channel further apart than kLikeColour: blue, red, black and yellow are
// all 255 apart in some channel.
const kInk = 128;
const kLikeInk = 64;
const kLikeColour = 96;
// Pixels that differ by more than this, among those inked by either.
const kDiffering = 32;
// Device pixels around a text's box that its glyphs may reach.
const kTextMargin = 2;

const Ink = (p, i) => Math.max(255 - p[i], 255 - p[i + 1], 255 - p[i + 2]);
const Distance = (p, i, q, j) =>
  Math.max(Math.abs(p[i] - q[j]), Math.abs(p[i + 1] - q[j + 1]), Math.abs(p[i + 2] - q[j + 2]));

// `texts`: boxes {left, top, right, bottom} in device pixels, right and
// bottom exclusive. Returns, for `one` and `other`, the ink pixels outside
// the texts and how many of them have no like pixel within one device pixel
// in the other rendering (with the first such); the share of the pixels
// outside the texts inked by either that differ; and each text's ink in
// `one` over its ink in `other`.
function CompareInk(one, other, width, height, texts) {
  const inText = new Uint8Array(width * height);
  for (const box of texts) {
    for (let y = Math.max(0, box.top - kTextMargin); y < Math.min(height, box.bottom + kTextMargin); ++y) {
      inText.fill(1, y * width + Math.max(0, box.left - kTextMargin),
                  y * width + Math.min(width, box.right + kTextMargin));
    }
  }
  const Unmatched = (a, b) => {
    let inked = 0;
    let unmatched = 0;
    let first = null;
    for (let y = 0; y < height; ++y) {
      for (let x = 0; x < width; ++x) {
        const i = 4 * (y * width + x);
        if (inText[y * width + x] || Ink(a, i) < kInk) continue;
        ++inked;
        let like = false;
        for (let ny = Math.max(0, y - 1); ny <= Math.min(height - 1, y + 1) && !like; ++ny) {
          for (let nx = Math.max(0, x - 1); nx <= Math.min(width - 1, x + 1) && !like; ++nx) {
            const j = 4 * (ny * width + nx);
            like = Ink(b, j) >= kLikeInk && Distance(a, i, b, j) <= kLikeColour;
          }
        }
        if (!like) {
          ++unmatched;
          first = first || {x, y};
        }
      }
    }
    return {inked, unmatched, first};
  };
  let inked = 0;
  let differing = 0;
  for (let p = 0; p < width * height; ++p) {
    const i = 4 * p;
    if (inText[p] || (Ink(one, i) < kDiffering && Ink(other, i) < kDiffering)) continue;
    ++inked;
    if (Distance(one, i, other, i) > kDiffering) ++differing;
  }
  const textRatios = texts.map((box) => {
    let [a, b] = [0, 0];
    for (let y = box.top; y < box.bottom; ++y) {
      for (let x = box.left; x < box.right; ++x) {
        a += Ink(one, 4 * (y * width + x));
        b += Ink(other, 4 * (y * width + x));
      }
    }
    return a / b;
  });
  return {one: Unmatched(one, other), other: Unmatched(other, one), differingShare: differing / inked, textRatios};
}

module.exports = {CompareInk};
