// What makes the site an app that plays offline, once the first deal is on
// the screen: the app manifest, whose icons the browser fetches and
// decodes, and the service worker (sw.js), which keeps the whole site.
//
// A new version of the site waits until no page of the old one is open,
// which for an installed app on a phone can be weeks. While one waits, the
// page offers it ("Доступна новая версия — обновить"); taking the offer
// lets the new version take over at once, and every page of the game
// reloads whole into it (a game keeps nothing, so nothing is lost). The
// page asks whether there is a new version when it comes back into view,
// at most once an hour.

const kUpdateCheckMs = 60 * 60 * 1000;

let offered = null;

// Shows the offer of the waiting worker `worker`, once.
function offer(worker) {
  if (offered) {
    offered.worker = worker;
    return;
  }
  const bar = document.createElement('div');
  bar.id = 'update';
  bar.setAttribute('role', 'status');
  const button = document.createElement('button');
  button.type = 'button';
  button.textContent = 'обновить';
  bar.append('Доступна новая версия — ', button);
  offered = {worker};
  button.addEventListener('click', () => {
    button.disabled = true;
    const chosen = offered.worker;
    // A page that no worker serves (a first visit) hears of no new
    // controller: it reloads once the new version is active, which it may
    // be already where no page of the old version was kept by the worker.
    if (chosen.state === 'activated') {
      location.reload();
      return;
    }
    chosen.addEventListener('statechange', () => {
      if (chosen.state === 'activated') location.reload();
    });
    chosen.postMessage('activate');
  });
  document.body.append(bar);
}

// Offers `worker` once it is installed and waits for an older version
// that is active (on a first visit there is none, and it does not wait).
function offerWhenInstalled(registration, worker) {
  const check = () => {
    if (worker.state === 'installed' && registration.active && registration.active !== worker) {
      offer(worker);
    }
  };
  check();
  worker.addEventListener('statechange', check);
}

async function keepSite() {
  if (!('serviceWorker' in navigator)) return;
  let registration;
  try {
    registration = await navigator.serviceWorker.register('sw.js');
  } catch (error) {
    console.error(`The site cannot be kept for offline play: sw.js was refused (${error.message})`);
    return;
  }
  // A new version that takes over reloads every page of the old one.
  if (navigator.serviceWorker.controller) {
    navigator.serviceWorker.addEventListener('controllerchange', () => location.reload());
  }
  if (registration.waiting) offerWhenInstalled(registration, registration.waiting);
  if (registration.installing) offerWhenInstalled(registration, registration.installing);
  registration.addEventListener('updatefound', () => {
    if (registration.installing) offerWhenInstalled(registration, registration.installing);
  });
  let checked = performance.now();
  document.addEventListener('visibilitychange', () => {
    if (document.hidden || performance.now() - checked < kUpdateCheckMs) return;
    checked = performance.now();
    registration.update().catch(() => {});
  });
}

export function becomeApp() {
  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = 'manifest.webmanifest';
  document.head.append(manifest);
  return keepSite();
}
