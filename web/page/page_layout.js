'use strict';
// Where the page puts the window and at what scale, for the space it has:
// the window's own layout, enlarged or reduced as a whole as the window's
// --zoom does, wherever its row of controls stays readable; else the picture
// across the width with the controls in a column below it, which is also the
// layout for fingers. Plain numbers in, plain numbers out.
const PageLayout = (() => {
  // Below this the window's 12-pixel texts and 19-pixel buttons are too small
  // to read or to hit.
  const kSmallestWindowScale = 0.75;
  // The window's largest zoom.
  const kLargestScale = 4;

  // `viewport`: the page's size in CSS pixels; `stage`: the window and the
  // row below it at scale 1, margins included; `picture`: the picture's size;
  // `zoom`: the address's, a number or 'auto'. In the window's layout the
  // scale applies to the whole stage, in the column to the picture alone.
  function Choose({viewport, stage, picture, coarse, zoom}) {
    if (zoom !== 'auto') return {mode: 'window', scale: Number(zoom)};
    const fit = Math.min(viewport.width / stage.width, viewport.height / stage.height, kLargestScale);
    if (!coarse && fit >= kSmallestWindowScale) return {mode: 'window', scale: fit};
    const margin = stage.width - picture.width;
    return {
      mode: 'column',
      scale: Math.min((viewport.width - margin) / picture.width, (viewport.height - margin) / picture.height,
                      kLargestScale),
    };
  }

  // A scale of N device pixels to a picture pixel, N whole, shows the raster
  // picture as N × N blocks; any other is painted at that scale. The
  // tolerance absorbs the rounding of a product such as 1.5 × 2 / 3.
  function WholeScale(deviceScale) {
    const whole = Math.round(deviceScale);
    return whole >= 1 && Math.abs(deviceScale - whole) < 1e-6 ? whole : null;
  }

  return {Choose, WholeScale};
})();
