// Messages to the app go through the bridge that the app puts into every page it shows.
function send(message) {
  const bridge = window.bridge || window.nuvlet;
  if (bridge) bridge.call(message);
}
