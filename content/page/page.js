// Messages to the app go through the bridge that the app puts into every page it shows; a browser outside the app
// has none, and the page simply stays.
function send(message) {
  if (window.nuvlet && typeof window.nuvlet.post === "function") window.nuvlet.post(message);
}
