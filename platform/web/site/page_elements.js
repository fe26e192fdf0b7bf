// What the page's modules share to make their elements.

// A new element `tag`, of the class `className` when one is given, appended
// to `parent` when one is given.
export function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (parent) parent.appendChild(made);
  return made;
}
