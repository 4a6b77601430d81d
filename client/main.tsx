import { render } from 'solid-js/web';
import { App } from './app/App';
import './styles/main.css';

const root = document.getElementById('root');
if (root) {
  render(() => <App />, root);
}
