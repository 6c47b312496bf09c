<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Answers</name>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source>Влагосодержание</source>
        <translation>Moisture content</translation>
    </message>
    <message>
        <source>г/кГ</source>
        <translation>g/kg</translation>
    </message>
    <message>
        <source>Энтальпия</source>
        <translation>Enthalpy</translation>
    </message>
    <message>
        <source>кДж/кГ</source>
        <translation>kJ/kg</translation>
    </message>
    <message>
        <source>Температура</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>°С</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Относительная влажность</source>
        <translation>Relative humidity</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Температура воздуха</source>
        <translation>Air temperature</translation>
    </message>
    <message>
        <source>Температура мокрого термометра</source>
        <translation>Wet-bulb temperature</translation>
    </message>
</context>
<context>
    <name>ChainFiles</name>
    <message>
        <source>Цепочка процессов (*.idchain.json *.json);;Все файлы (*)</source>
        <translation>Process chain (*.idchain.json *.json);;All files (*)</translation>
    </message>
    <message>
        <source>Открыть цепочку</source>
        <translation>Open chain</translation>
    </message>
    <message>
        <source>Сохранить цепочку</source>
        <translation>Save chain</translation>
    </message>
    <message>
        <source>Экспорт таблицы цепочки</source>
        <translation>Export the chain&apos;s table</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
</context>
<context>
    <name>ChainPanel</name>
    <message>
        <source>P, Па (мм рт. ст.):</source>
        <translation>P, Pa (mmHg):</translation>
    </message>
    <message>
        <source>Барометрическое давление цепочки: Па, или мм рт. ст. ниже 1200</source>
        <translation>The chain&apos;s barometric pressure: Pa, or mmHg below 1200</translation>
    </message>
    <message>
        <source>G, кГ/ч:</source>
        <translation>G, kg/h:</translation>
    </message>
    <message>
        <source>Расход сухого воздуха: для тепла Q и воды</source>
        <translation>Dry air flow: for the heat Q and the water</translation>
    </message>
    <message>
        <source>Состояния цепочки</source>
        <translation>States of the chain</translation>
    </message>
    <message>
        <source>Задать состояние</source>
        <translation>Given state</translation>
    </message>
    <message>
        <source>Новое состояние по паре величин, как в окне расчета</source>
        <translation>A new state by a pair of values, as in the calculation window</translation>
    </message>
    <message>
        <source>Точка по щелчку</source>
        <translation>Point by click</translation>
    </message>
    <message>
        <source>Щелчок по диаграмме добавляет состояние с d и I под указателем</source>
        <translation>A click on the diagram adds a state with the x and h under the pointer</translation>
    </message>
    <message>
        <source>Нагрев, охлаждение</source>
        <translation>Heating, cooling</translation>
    </message>
    <message>
        <source>Из выбранного состояния: нагрев или сухое охлаждение до t₂ при d = const</source>
        <translation>From the selected state: heating or dry cooling to t₂ at x = const</translation>
    </message>
    <message>
        <source>Адиабатное увл.</source>
        <translation>Adiabatic hum.</translation>
    </message>
    <message>
        <source>Из выбранного состояния: адиабатное увлажнение при I = const до t₂ или F₂</source>
        <translation>From the selected state: adiabatic humidification at h = const to t₂ or φ₂</translation>
    </message>
    <message>
        <source>Паровое увл.</source>
        <translation>Steam hum.</translation>
    </message>
    <message>
        <source>Из выбранного состояния: паровое увлажнение при t = const до d₂ или F₂</source>
        <translation>From the selected state: steam humidification at t = const to x₂ or φ₂</translation>
    </message>
    <message>
        <source>Охладитель</source>
        <translation>Cooling coil</translation>
    </message>
    <message>
        <source>Из выбранного состояния: охлаждение с осушением, t ADP и BF</source>
        <translation>From the selected state: cooling with dehumidification, t ADP and BF</translation>
    </message>
    <message>
        <source>Смешение</source>
        <translation>Mixing</translation>
    </message>
    <message>
        <source>Выбранного состояния со вторым, при расходах G₁ и G₂</source>
        <translation>Of the selected state with a second one, at the flows G₁ and G₂</translation>
    </message>
    <message>
        <source>Луч ε</source>
        <translation>Ray ε</translation>
    </message>
    <message>
        <source>Из выбранного состояния по лучу ε до температуры t₂</source>
        <translation>From the selected state along the ray ε to the temperature t₂</translation>
    </message>
    <message>
        <source>Удалить состояние</source>
        <translation>Remove state</translation>
    </message>
    <message>
        <source>Удаляет выбранное состояние и все, что из него получено</source>
        <translation>Removes the selected state and every state made from it</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Имя состояния: до 32 символов, без пробелов по краям</source>
        <translation>The state&apos;s name: up to 32 characters, no blanks at either end</translation>
    </message>
    <message>
        <source>Получено:</source>
        <translation>Made by:</translation>
    </message>
    <message>
        <source>задано парой</source>
        <translation>given by a pair</translation>
    </message>
    <message>
        <source>нагрев, сухое охлаждение</source>
        <translation>heating, dry cooling</translation>
    </message>
    <message>
        <source>адиабатное увлажнение</source>
        <translation>adiabatic humidification</translation>
    </message>
    <message>
        <source>паровое увлажнение</source>
        <translation>steam humidification</translation>
    </message>
    <message>
        <source>охлаждение с осушением</source>
        <translation>cooling with dehumidification</translation>
    </message>
    <message>
        <source>смешение</source>
        <translation>mixing</translation>
    </message>
    <message>
        <source>луч ε</source>
        <translation>ray ε</translation>
    </message>
    <message>
        <source>Из состояния:</source>
        <translation>From state:</translation>
    </message>
    <message>
        <source>Пара:</source>
        <translation>Pair:</translation>
    </message>
    <message>
        <source>d и I</source>
        <translation>x and h</translation>
    </message>
    <message>
        <source>t и I</source>
        <translation>t and h</translation>
    </message>
    <message>
        <source>t и F</source>
        <translation>t and φ</translation>
    </message>
    <message>
        <source>t и d</source>
        <translation>t and x</translation>
    </message>
    <message>
        <source>t и tм</source>
        <translation>t and twb</translation>
    </message>
    <message>
        <source>d, г/кГ:</source>
        <translation>x, g/kg:</translation>
    </message>
    <message>
        <source>I, кДж/кГ:</source>
        <translation>h, kJ/kg:</translation>
    </message>
    <message>
        <source>t₂, °С:</source>
        <translation>t₂, °C:</translation>
    </message>
    <message>
        <source>Конечная температура при d = const</source>
        <translation>The end&apos;s temperature at x = const</translation>
    </message>
    <message>
        <source>Конец:</source>
        <translation>End:</translation>
    </message>
    <message>
        <source>температура t₂, °С</source>
        <translation>temperature t₂, °C</translation>
    </message>
    <message>
        <source>влажность F₂, %</source>
        <translation>humidity φ₂, %</translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation>Value:</translation>
    </message>
    <message>
        <source>Конечная температура или влажность при I = const</source>
        <translation>The end&apos;s temperature or humidity at h = const</translation>
    </message>
    <message>
        <source>влагосодержание d₂, г/кГ</source>
        <translation>moisture content x₂, g/kg</translation>
    </message>
    <message>
        <source>Конечное влагосодержание или влажность при t = const</source>
        <translation>The end&apos;s moisture content or humidity at t = const</translation>
    </message>
    <message>
        <source>t ADP, °С:</source>
        <translation>t ADP, °C:</translation>
    </message>
    <message>
        <source>Температура точки росы аппарата (ADP)</source>
        <translation>The apparatus dew point (ADP)</translation>
    </message>
    <message>
        <source>BF:</source>
        <translation>BF:</translation>
    </message>
    <message>
        <source>Коэффициент обвода, 0 ≤ BF &lt; 1</source>
        <translation>Bypass factor, 0 ≤ BF &lt; 1</translation>
    </message>
    <message>
        <source>Второе состояние:</source>
        <translation>Second state:</translation>
    </message>
    <message>
        <source>G₁, кГ/ч:</source>
        <translation>G₁, kg/h:</translation>
    </message>
    <message>
        <source>Расход сухого воздуха начального состояния</source>
        <translation>Dry air flow of the first state</translation>
    </message>
    <message>
        <source>G₂, кГ/ч:</source>
        <translation>G₂, kg/h:</translation>
    </message>
    <message>
        <source>Расход сухого воздуха второго состояния</source>
        <translation>Dry air flow of the second state</translation>
    </message>
    <message>
        <source>ε, кДж/кГ:</source>
        <translation>ε, kJ/kg:</translation>
    </message>
    <message>
        <source>Угловой коэффициент ε = ΔI/Δd = 3,6·Q/W</source>
        <translation>Heat-moisture ratio ε = Δh/Δx = 3.6·Q/W</translation>
    </message>
    <message>
        <source>Температура, до которой идет луч</source>
        <translation>The temperature the ray runs to</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>P по высоте, м:</source>
        <translation>P by altitude, m:</translation>
    </message>
    <message>
        <source>Высота над уровнем моря, −500 … 11000 м: давление цепочки по стандартной атмосфере</source>
        <translation>Altitude above sea level, −500 … 11000 m: the chain&apos;s pressure by the standard atmosphere</translation>
    </message>
    <message>
        <source>Нагрев по Q</source>
        <translation>Heating by Q</translation>
    </message>
    <message>
        <source>Из выбранного состояния: нагрев (Q &gt; 0) или сухое охлаждение (Q &lt; 0) мощностью Q при d = const</source>
        <translation>From the selected state: heating (Q &gt; 0) or dry cooling (Q &lt; 0) by the power Q at x = const</translation>
    </message>
    <message>
        <source>Пар по расходу</source>
        <translation>Steam by flow</translation>
    </message>
    <message>
        <source>Из выбранного состояния: паровое увлажнение при t = const расходом пара W</source>
        <translation>From the selected state: steam humidification at t = const by the steam flow W</translation>
    </message>
    <message>
        <source>Охладитель по Q</source>
        <translation>Cooler by Q</translation>
    </message>
    <message>
        <source>Из выбранного состояния: воздухоохладитель мощностью Q при доле явного тепла SHR</source>
        <translation>From the selected state: an air cooler of the power Q at the sensible heat ratio SHR</translation>
    </message>
    <message>
        <source>Рекуперация</source>
        <translation>Heat recovery</translation>
    </message>
    <message>
        <source>Выбранное состояние — приток, второе — вытяжка: рекуператор или роторный теплообменник</source>
        <translation>The selected state is the supply, the second the exhaust: a plate recuperator or a rotary wheel</translation>
    </message>
    <message>
        <source>нагрев, охлаждение по мощности</source>
        <translation>heating, cooling by power</translation>
    </message>
    <message>
        <source>паровое увлажнение по расходу</source>
        <translation>steam humidification by flow</translation>
    </message>
    <message>
        <source>воздухоохладитель по мощности</source>
        <translation>air cooler by power</translation>
    </message>
    <message>
        <source>рекуперация тепла</source>
        <translation>heat recovery</translation>
    </message>
    <message>
        <source>Q, кВт:</source>
        <translation>Q, kW:</translation>
    </message>
    <message>
        <source>Тепло, переданное воздуху цепочки при ее расходе G: больше 0 — нагрев, меньше 0 — сухое охлаждение</source>
        <translation>The heat given to the chain&apos;s air at its flow G: above 0 heating, below 0 dry cooling</translation>
    </message>
    <message>
        <source>W, кГ/ч:</source>
        <translation>W, kg/h:</translation>
    </message>
    <message>
        <source>Расход пара, поданного в воздух цепочки при t = const</source>
        <translation>The flow of steam put into the chain&apos;s air at t = const</translation>
    </message>
    <message>
        <source>Холодопроизводительность: тепло, отнятое у воздуха цепочки</source>
        <translation>Cooling capacity: the heat taken from the chain&apos;s air</translation>
    </message>
    <message>
        <source>SHR:</source>
        <translation>SHR:</translation>
    </message>
    <message>
        <source>Доля явного тепла в Q, 0 &lt; SHR ≤ 1; 1 — сухое охлаждение</source>
        <translation>The sensible share of Q, 0 &lt; SHR ≤ 1; 1 is dry cooling</translation>
    </message>
    <message>
        <source>Вытяжка:</source>
        <translation>Exhaust:</translation>
    </message>
    <message>
        <source>Gв, кГ/ч:</source>
        <translation>Gex, kg/h:</translation>
    </message>
    <message>
        <source>Расход сухого воздуха вытяжки</source>
        <translation>Dry air flow of the exhaust</translation>
    </message>
    <message>
        <source>ηt:</source>
        <translation>ηt:</translation>
    </message>
    <message>
        <source>Температурная эффективность по притоку, 0 … 1</source>
        <translation>Temperature efficiency on the supply, 0 … 1</translation>
    </message>
    <message>
        <source>ηd:</source>
        <translation>ηx:</translation>
    </message>
    <message>
        <source>Эффективность по влаге, 0 … 1: 0 — пластинчатый рекуператор, больше 0 — энтальпийный ротор</source>
        <translation>Moisture efficiency, 0 … 1: 0 a plate recuperator, above 0 an enthalpy wheel</translation>
    </message>
</context>
<context>
    <name>ChainTable</name>
    <message>
        <source>Не поместилось строк таблицы: %1; вся таблица — в экспорте CSV</source>
        <translation>Table rows that did not fit: %1; the whole table is in the CSV export</translation>
    </message>
</context>
<context>
    <name>ChainTexts</name>
    <message>
        <source>%1: введите число</source>
        <translation>%1: type a number</translation>
    </message>
    <message>
        <source>%1: «%2» — не число</source>
        <translation>%1: “%2” is not a number</translation>
    </message>
    <message>
        <source>%1: число вне диапазона</source>
        <translation>%1: number out of range</translation>
    </message>
    <message>
        <source>%1 — задано: %2, %3</source>
        <extracomment>A given state in the chain&apos;s list: its name and its pair.</extracomment>
        <translation>%1 — given: %2, %3</translation>
    </message>
    <message>
        <source>%1 — %2 из %3: %4</source>
        <extracomment>A state made by a process in the chain&apos;s list: its name, the process, its start and its parameters.</extracomment>
        <translation>%1 — %2 from %3: %4</translation>
    </message>
</context>
<context>
    <name>DiagramOutput</name>
    <message>
        <source>I-d диаграмма</source>
        <translation>Mollier (h-x) diagram</translation>
    </message>
</context>
<context>
    <name>DiagramWords</name>
    <message>
        <source>I-d диаграмма</source>
        <translation>Mollier (h-x) diagram</translation>
    </message>
    <message>
        <source>I-d диаграмма, P = %1 Па</source>
        <extracomment>The diagram&apos;s accessible name: its pressure in Pa.</extracomment>
        <translation>Mollier (h-x) diagram, P = %1 Pa</translation>
    </message>
    <message>
        <source>Расчет: %1</source>
        <translation>Calculation: %1</translation>
    </message>
    <message>
        <source>Точка расчета при %1 не показана</source>
        <translation>The calculation&apos;s point at %1 is not shown</translation>
    </message>
    <message>
        <source>Цепочка: %1</source>
        <translation>Chain: %1</translation>
    </message>
    <message>
        <source>%1 (иней)</source>
        <translation>%1 (frost)</translation>
    </message>
</context>
<context>
    <name>DockButtons</name>
    <message>
        <source>Закрыть панель</source>
        <translation>Close the panel</translation>
    </message>
    <message>
        <source>Открепить панель</source>
        <translation>Undock the panel</translation>
    </message>
    <message>
        <source>Скрывает панель; меню «Цепочка → Панель цепочки» показывает ее снова</source>
        <translation>Hides the panel; the menu “Chain → Chain panel” shows it again</translation>
    </message>
    <message>
        <source>Отделяет панель от окна или возвращает ее в окно</source>
        <translation>Detaches the panel from the window or puts it back</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>I-d диаграмма влажного воздуха</source>
        <translation>Mollier (h-x) diagram of moist air</translation>
    </message>
    <message>
        <source>Не удалось записать файл «%1»: %2</source>
        <translation>Could not write the file “%1”: %2</translation>
    </message>
    <message>
        <source>формат определяется расширением: .pdf, .svg, .png или .json</source>
        <translation>the extension gives the format: .pdf, .svg, .png or .json</translation>
    </message>
    <message>
        <source>размер изображения вне пределов от 1 до 20000 точек</source>
        <translation>the picture&apos;s size is outside 1 to 20000 pixels</translation>
    </message>
    <message>
        <source>диаграмма не нарисована</source>
        <translation>the diagram was not drawn</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>&amp;Язык / Language</source>
        <translation>Язык / &amp;Language</translation>
    </message>
    <message>
        <source>Язык системы</source>
        <translation>System language</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Цепочка процессов: состояния — точки с именами, процессы — стрелки от начального состояния к конечному</source>
        <translation>Process chain: states are named points, processes arrows from the start state to the end state</translation>
    </message>
    <message>
        <source>Смешение: прямая между смешиваемыми состояниями, смесь лежит на ней</source>
        <translation>Mixing: the straight line between the states mixed, the mixture lies on it</translation>
    </message>
    <message>
        <source>Охлаждение с осушением: луч от начала через выход к точке ADP (кольцо) на линии насыщения</source>
        <translation>Cooling with dehumidification: a ray from the start through the outlet to the ADP point (ring) on the saturation line</translation>
    </message>
    <message>
        <source>Рекуперация: приток — стрелка к его выходу, вытяжка — штриховая стрелка к ее выходу (кольцо) по балансу тепла</source>
        <translation>Heat recovery: the supply an arrow to its outlet, the exhaust a dashed arrow to its outlet (ring) by the heat balance</translation>
    </message>
    <message>
        <source>Вне диаграммы, только в таблице: %1</source>
        <translation>Outside the diagram, in the table only: %1</translation>
    </message>
    <message>
        <source>Точка расчета (%1) не показана: пока открыта цепочка, диаграмма строится при ее давлении, %2</source>
        <translation>The calculation&apos;s point (%1) is not shown: while a chain is open, the diagram is drawn at its pressure, %2</translation>
    </message>
    <message>
        <source>Модель: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Изотермы t, °С: через 1 °С, подписаны через 5 °С; в области тумана — с жидкой водой</source>
        <translation>Isotherms t, °C: every 1 °C, labelled every 5 °C; in the fog with liquid water</translation>
    </message>
    <message>
        <source>Изотермы t, °С: через 1 °С, подписаны через 5 °С</source>
        <translation>Isotherms t, °C: every 1 °C, labelled every 5 °C</translation>
    </message>
    <message>
        <source>Линии d = const: через 1 г/кГ, значения — на шкале внизу</source>
        <translation>Lines of x = const (d on the I-d diagram): every 1 g/kg, their values on the scale below</translation>
    </message>
    <message>
        <source>Относительная влажность F, %</source>
        <translation>Relative humidity φ (F on the I-d diagram), %</translation>
    </message>
    <message>
        <source>Линия насыщения, F = 100 %</source>
        <translation>Saturation line, φ = 100 %</translation>
    </message>
    <message>
        <source>Линия насыщения %1: для сравнения моделей</source>
        <translation>Saturation line %1: to compare the models</translation>
    </message>
    <message>
        <source>Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; температура мокрого термометра вдоль них почти постоянна</source>
        <translation>Isenthalps h (I on the I-d diagram), kJ/kg: every 2 kJ/kg, labelled every 10; the wet-bulb temperature is nearly constant along them</translation>
    </message>
    <message>
        <source>Изоэнтальпы I, кДж/кГ: через 2 кДж/кГ, подписаны через 10; по ним же отсчитывают температуру мокрого термометра</source>
        <translation>Isenthalps h (I on the I-d diagram), kJ/kg: every 2 kJ/kg, labelled every 10; the wet-bulb temperature is read along them</translation>
    </message>
    <message>
        <source>На этих изоэнтальпах точка росы по таблицам расчета меняется скачком</source>
        <translation>On these isenthalps the tables&apos; dew point jumps</translation>
    </message>
    <message>
        <source>Край диаграммы: пределы печатных I-d диаграмм</source>
        <translation>Edge of the diagram: the limits of printed Mollier charts</translation>
    </message>
    <message>
        <source>Край диаграммы: дальше расчет не ведется</source>
        <translation>Edge of the diagram: no calculation beyond it</translation>
    </message>
    <message>
        <source>Угловой масштаб ε, кДж/кГ: луч от полюса (0 °С, d = 0) к отметке на рамке; процесс «Луч ε» с тем же ε идет параллельно лучу</source>
        <translation>Protractor ε, kJ/kg: a ray from the pole (0 °C, x = 0) to its mark on the frame; a process “Ray ε” with the same ε runs parallel to the ray</translation>
    </message>
    <message>
        <source>Шкала внизу: парциальное давление водяного пара pп при P = %1 Па против влагосодержания d</source>
        <translation>Scale below: the partial pressure of water vapour pw at P = %1 Pa against the moisture content x</translation>
    </message>
    <message>
        <source>Точка расчета (%1) не показана: цепочка с состояниями рассчитана %2 и остается в своей модели, пока ее не очистят или не закроют</source>
        <translation>The calculation&apos;s point (%1) is not shown: the chain with states is calculated %2 and stays in its model until it is emptied or closed</translation>
    </message>
    <message>
        <source>Состояние и построение: вниз по d = const до точки росы, по I = const до температуры мокрого термометра</source>
        <translation>The state and its construction: down x = const to the dew point, along h = const to the wet-bulb temperature</translation>
    </message>
    <message>
        <source>(иней)</source>
        <translation>(frost)</translation>
    </message>
    <message>
        <source>tр (иней) — температура точки росы (инея): ниже 0 °С насыщение над льдом</source>
        <translation>tdp (frost): the dew point over ice, the frost point: below 0 °C saturation is over ice</translation>
    </message>
    <message>
        <source>Сухой воздух (d = 0): точки росы нет, ее линия построения не проводится</source>
        <translation>Dry air (x = 0): no dew point, and no construction line to it</translation>
    </message>
    <message>
        <source>По таблицам температура мокрого термометра и точка росы ниже 0 °С не определены: их линии построения не проводятся</source>
        <translation>The tables do not define the wet-bulb temperature and the dew point below 0 °C: their construction lines are not drawn</translation>
    </message>
    <message>
        <source>По таблицам точка росы на %1 К выше линии насыщения: линия построения идет к ней, а не к линии</source>
        <translation>By the tables the dew point lies %1 K above the saturation line: the construction line goes to it, not to the line</translation>
    </message>
    <message>
        <source>По таблицам точка росы на %1 К ниже линии насыщения, в области тумана: линия построения идет к ней, а не к линии</source>
        <translation>By the tables the dew point lies %1 K below the saturation line, in the fog: the construction line goes to it, not to the line</translation>
    </message>
    <message>
        <source>F &gt; 100 %: точка лежит за линией насыщения</source>
        <translation>φ &gt; 100 %: the point lies beyond the saturation line</translation>
    </message>
    <message>
        <source>Точка вне диаграммы: стрелка у края указывает на нее</source>
        <translation>Point outside the diagram: the arrow at the edge points to it</translation>
    </message>
    <message>
        <source>По d и I точки диаграмма дает t = %1 °С, F = %2 %</source>
        <translation>By the point&apos;s x and h the diagram gives t = %1 °C, φ = %2 %</translation>
    </message>
    <message>
        <source>: при P ≠ 101325 Па этот тип исходных данных приводит температуру к нормальному давлению дважды</source>
        <translation>: at P ≠ 101325 Pa this input pair reduces the temperature to the normal pressure twice</translation>
    </message>
    <message>
        <source>Легенда не поместилась: не показано записей — %1</source>
        <translation>The legend did not fit: entries not shown: %1</translation>
    </message>
    <message>
        <source>Зона комфорта: %1</source>
        <translation>Comfort zone: %1</translation>
    </message>
    <message>
        <source>до %1</source>
        <translation>up to %1</translation>
    </message>
    <message>
        <source>%1: t %2…%3 °С, F %4 %</source>
        <translation>%1: t %2…%3 °C, φ %4 %</translation>
    </message>
    <message>
        <source>&gt; t: по таблицам температура мокрого термометра или точка росы выше температуры воздуха, чего не бывает: линия построения к ней не проводится</source>
        <translation>&gt; t: by the tables the wet-bulb temperature or the dew point lies above the air temperature, which cannot be: no construction line is drawn to it</translation>
    </message>
</context>
<context>
    <name>Marker</name>
    <message>
        <source>вне диаграммы</source>
        <translation>outside the diagram</translation>
    </message>
</context>
<context>
    <name>Painter</name>
    <message>
        <source>pп, кПа</source>
        <translation>pw, kPa</translation>
    </message>
    <message>
        <source>pп, Па</source>
        <translation>pw, Pa</translation>
    </message>
    <message>
        <source>Влагосодержание d, г/кГ</source>
        <translation>Moisture content x, g/kg</translation>
    </message>
    <message>
        <source>Энтальпия I, кДж/кГ</source>
        <translation>Enthalpy h, kJ/kg</translation>
    </message>
    <message>
        <source>°С</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>ε, кДж/кГ</source>
        <translation>ε, kJ/kg</translation>
    </message>
    <message>
        <source>Туман</source>
        <translation>Fog</translation>
    </message>
    <message>
        <source>F &gt; 100 %</source>
        <translation>φ &gt; 100 %</translation>
    </message>
    <message>
        <source>I-d диаграмма влажного воздуха, P = %1 Па, %2</source>
        <translation>Mollier (h-x) diagram of moist air, P = %1 Pa, %2</translation>
    </message>
    <message>
        <source>При этом давлении диаграмма не строится: коэффициент давления k = %1 лежит вне промежутка от 0 до 10.</source>
        <translation>No diagram at this pressure: the pressure factor k = %1 lies outside 0 to 10.</translation>
    </message>
</context>
<context>
    <name>PdfFileChoice</name>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>PdfInMemory</name>
    <message>
        <source>Не удалось подготовить PDF: %1</source>
        <translation>Could not prepare the PDF: %1</translation>
    </message>
</context>
<context>
    <name>RecoveryFile</name>
    <message>
        <source>Не удалось создать каталог «%1»</source>
        <translation>Could not create the folder “%1”</translation>
    </message>
    <message>
        <source>«%1» — символьная ссылка</source>
        <translation>“%1” is a symbolic link</translation>
    </message>
    <message>
        <source>Не удалось создать файл «%1»: %2</source>
        <translation>Could not create the file “%1”: %2</translation>
    </message>
    <message>
        <source>«%1» — не обычный файл</source>
        <translation>“%1” is not a regular file</translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл «%1»: %2</source>
        <translation>Could not lock the file “%1”: %2</translation>
    </message>
    <message>
        <source>Файл «%1», </source>
        <translation>File “%1”, </translation>
    </message>
    <message>
        <source>цепочка: %1</source>
        <translation>chain: %1</translation>
    </message>
</context>
<context>
    <name>SaveChooser</name>
    <message>
        <source>Данные JSON (*.json)</source>
        <translation>JSON data (*.json)</translation>
    </message>
    <message>
        <source>Сохранить диаграмму</source>
        <translation>Save the diagram</translation>
    </message>
    <message>
        <source>id-diagramma.pdf</source>
        <translation>hx-diagram.pdf</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>I-d Диаграмма</source>
        <translation>Mollier (h-x) diagram</translation>
    </message>
    <message>
        <source>Параметры воздуха по  I-D диаграмме :</source>
        <translation>Air properties by the Mollier (h-x) diagram:</translation>
    </message>
    <message>
        <source>Барометрическое давление</source>
        <translation>Barometric pressure</translation>
    </message>
    <message>
        <source>Па (мм.рт.ст.)</source>
        <translation>Pa (mmHg)</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Сохранить в PDF…</source>
        <translation>&amp;Save as PDF…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Диаграмма</source>
        <translation>&amp;Diagram</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Выбор типа исходных данных</source>
        <translation>Choose the known pair</translation>
    </message>
    <message>
        <source>Влагосодержание (г/кГ) и Энтальпия (кДж/кГ)</source>
        <translation>Moisture content (g/kg) and enthalpy (kJ/kg)</translation>
    </message>
    <message>
        <source>Температура (°C) и Энтальпия (кДж/кГ)</source>
        <translation>Temperature (°C) and enthalpy (kJ/kg)</translation>
    </message>
    <message>
        <source>Температура (°C) и относительная влажность (%)</source>
        <translation>Temperature (°C) and relative humidity (%)</translation>
    </message>
    <message>
        <source>Температура (°C) и Влагосодержание (г/кГ)</source>
        <translation>Temperature (°C) and moisture content (g/kg)</translation>
    </message>
    <message>
        <source>Температура воздуха и мокрого термометра</source>
        <translation>Air and wet-bulb temperatures</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Расчет параметров влажного воздуха по I-d диаграмме</source>
        <translation>Moist air properties by the Mollier (h-x) diagram</translation>
    </message>
    <message>
        <source>Версия : </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Разработчики :</source>
        <translation>Developers:</translation>
    </message>
    <message>
        <source>Проект idcalc</source>
        <translation>The idcalc project</translation>
    </message>
    <message>
        <source>и его участники</source>
        <translation>and its contributors</translation>
    </message>
    <message>
        <source>При содействии :</source>
        <translation>Assisted by:</translation>
    </message>
    <message>
        <source>Справки по тел.:</source>
        <translation>Telephone:</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>I-d диаграмма[*]</source>
        <translation>Mollier (h-x) diagram[*]</translation>
    </message>
    <message>
        <source>Цепочка процессов</source>
        <translation>Process chain</translation>
    </message>
    <message>
        <source>Панель цепочки</source>
        <translation>Chain panel</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Цепочка</source>
        <translation>&amp;Chain</translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>&amp;Экспорт…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Новая цепочка</source>
        <translation>&amp;New chain</translation>
    </message>
    <message>
        <source>&amp;Открыть цепочку…</source>
        <translation>&amp;Open chain…</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation>Save &amp;as…</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать &amp;таблицу</source>
        <translation>Copy the &amp;table</translation>
    </message>
    <message>
        <source>&amp;Экспорт таблицы в CSV…</source>
        <translation>Export the table as CS&amp;V…</translation>
    </message>
    <message>
        <source>&amp;Штамп на экране</source>
        <translation>Title block on the &amp;screen</translation>
    </message>
    <message>
        <source>&amp;Штамп листа…</source>
        <translation>&amp;Title block…</translation>
    </message>
    <message>
        <source>&amp;Увеличить</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>&amp;Уменьшить</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>&amp;Вся диаграмма</source>
        <translation>&amp;Whole diagram</translation>
    </message>
</context>
<context>
    <name>TitleBlock</name>
    <message>
        <source>Проект</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Объект</source>
        <translation>Object</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <extracomment>The day&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
</context>
<context>
    <name>TitleBlockDialog</name>
    <message>
        <source>Штамп листа</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>&amp;%1:</source>
        <extracomment>A title block field&apos;s label with its accelerator: &quot;&amp;Проект:&quot;.</extracomment>
        <translation>&amp;%1:</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Печать и экспорт диаграммы</source>
        <translation>Printing and export</translation>
    </message>
</context>
<context>
    <name>ZonesDialog</name>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>t от, °С</source>
        <translation>t from, °C</translation>
    </message>
    <message>
        <source>t до, °С</source>
        <translation>t to, °C</translation>
    </message>
    <message>
        <source>F от, %</source>
        <translation>φ from, %</translation>
    </message>
    <message>
        <source>F до, %</source>
        <translation>φ to, %</translation>
    </message>
    <message>
        <source>Строка %1: </source>
        <translation>Row %1: </translation>
    </message>
    <message>
        <source>зона «%1» уже есть</source>
        <translation>the zone “%1” is there already</translation>
    </message>
    <message>
        <source>Больше %1 зон</source>
        <translation>More than %1 zones</translation>
    </message>
    <message>
        <source>Зоны цепочки</source>
        <translation>The chain&apos;s zones</translation>
    </message>
    <message>
        <source>Свои зоны комфорта: диапазон температуры и относительной влажности. Они хранятся в файле цепочки и выбираются в меню «Вид → Зона комфорта».</source>
        <translation>Your own comfort zones: a range of temperature and relative humidity. They are kept in the chain file and chosen in the menu “View → Comfort zone”.</translation>
    </message>
    <message>
        <source>&amp;Добавить зону</source>
        <translation>&amp;Add zone</translation>
    </message>
    <message>
        <source>&amp;Удалить зону</source>
        <translation>&amp;Remove zone</translation>
    </message>
    <message>
        <source>Зона %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Зона комфорта</source>
        <translation>Comfort zones</translation>
    </message>
</context>
<context>
    <name>idcalc::ChainDocument</name>
    <message>
        <source>
Изменения цепочки не сохраняются для восстановления.</source>
        <translation>
The chain&apos;s changes are not kept for recovery.</translation>
    </message>
    <message>
        <source>цепочка</source>
        <extracomment>The file name proposed for a chain without a file, before its suffix.</extracomment>
        <translation>chain</translation>
    </message>
    <message>
        <source>Модель: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Цепочку, не сохраненную при прошлом завершении, не удалось восстановить: %1</source>
        <translation>The chain left unsaved at the last end could not be recovered: %1</translation>
    </message>
    <message>
        <source>
Файл восстановления сохранен как «%1».</source>
        <translation>
The recovery file is kept as “%1”.</translation>
    </message>
    <message>
        <source>Восстановление цепочки</source>
        <translation>Recovery of the chain</translation>
    </message>
</context>
<context>
    <name>idcalc::ChainPanel</name>
    <message>
        <source>Штамп листа</source>
        <translation>Title block</translation>
    </message>
    <message>
        <source>Сообщение панели</source>
        <translation>Panel message</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Новое состояние</source>
        <translation>New state</translation>
    </message>
    <message>
        <source>Состояние %1</source>
        <translation>State %1</translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Сначала задайте состояние: процесс начинается из выбранного состояния</source>
        <translation>Give a state first: a process starts from the selected state</translation>
    </message>
    <message>
        <source>Процесс начинается из состояния выше в цепочке, а выше этого состояний нет</source>
        <translation>A process starts from a state above it in the chain, and there is none above this one</translation>
    </message>
    <message>
        <source>Добавление %1</source>
        <translation>Adding %1</translation>
    </message>
    <message>
        <source>Изменение %1</source>
        <translation>Editing %1</translation>
    </message>
    <message>
        <source>Удалить состояние %1? Вместе с ним будут удалены полученные из него состояния: %2.</source>
        <translation>Remove the state %1? The states made from it go with it: %2.</translation>
    </message>
    <message>
        <source>Удаление %1</source>
        <translation>Removing %1</translation>
    </message>
    <message>
        <source>Давление %1</source>
        <translation>Pressure %1</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Высота %1 м вне диапазона стандартной атмосферы: от −500 до 11000 м</source>
        <translation>Altitude %1 m outside the standard atmosphere&apos;s range: −500 to 11000 m</translation>
    </message>
    <message>
        <source>Давление по высоте %1 м</source>
        <translation>Pressure by the altitude %1 m</translation>
    </message>
    <message>
        <source>Расход %1</source>
        <translation>Flow %1</translation>
    </message>
    <message>
        <source>Точка вне диаграммы: состояние не добавлено</source>
        <translation>Point outside the diagram: no state added</translation>
    </message>
    <message>
        <source>Точка %1</source>
        <translation>Point %1</translation>
    </message>
    <message>
        <source>Зоны цепочки</source>
        <translation>The chain&apos;s zones</translation>
    </message>
</context>
<context>
    <name>idcalc::DiagramView</name>
    <message>
        <source>вне диаграммы</source>
        <translation>outside the diagram</translation>
    </message>
    <message>
        <source>Курсор: %1</source>
        <translation>Cursor: %1</translation>
    </message>
    <message>
        <source>Прокрутка легенды</source>
        <translation>Legend scroll</translation>
    </message>
</context>
<context>
    <name>idcalc::TForm1</name>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>&amp;Модель</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Окно расчета</source>
        <translation>The calculation window</translation>
    </message>
    <message>
        <source>Модель: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>Дата: %1</source>
        <extracomment>The day&apos;s format, as QDate::toString reads it.</extracomment>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>dd.MM.yyyy</source>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>%1; %2 расчет возможен: %3</source>
        <translation>%1; %2 it can be calculated: %3</translation>
    </message>
</context>
<context>
    <name>idcalc::TForm2</name>
    <message>
        <source>Выбор пары величин</source>
        <translation>The chooser</translation>
    </message>
</context>
<context>
    <name>idcalc::TForm3</name>
    <message>
        <source>Окно «О программе»</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>idcalc::TForm4</name>
    <message>
        <source>&amp;Панель цепочки</source>
        <translation>Chain &amp;panel</translation>
    </message>
    <message>
        <source>&amp;Модель</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>Модель</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>&amp;Сравнить модели</source>
        <translation>&amp;Compare the models</translation>
    </message>
    <message>
        <source>Тонкая пунктирная линия насыщения другой модели поверх диаграммы</source>
        <translation>The other model&apos;s saturation line, thin and dashed, over the diagram</translation>
    </message>
    <message>
        <source>Окно диаграммы</source>
        <translation>The diagram window</translation>
    </message>
    <message>
        <source>Отсчет</source>
        <translation>Readout</translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>%1 «%2»</source>
        <extracomment>An undo or redo entry and the edit it takes back: &quot;&amp;Отменить «Добавление B»&quot;.</extracomment>
        <translation>%1 “%2”</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>Цепочка изменена. Сохранить изменения?</source>
        <translation>The chain has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Не сохранять</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Восстановить цепочку, не сохраненную при прошлом завершении?</source>
        <translation>Recover the chain left unsaved when the program last ended?</translation>
    </message>
    <message>
        <source>I-d диаграмма[*]</source>
        <translation>Mollier (h-x) diagram[*]</translation>
    </message>
    <message>
        <source>I-d диаграмма — %1[*]</source>
        <translation>Mollier (h-x) diagram — %1[*]</translation>
    </message>
    <message>
        <source>%1
Цепочка остается в модели «%2».</source>
        <translation>%1
The chain stays in the model “%2”.</translation>
    </message>
    <message>
        <source>(нет)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Зона &amp;комфорта</source>
        <translation>Comfort &amp;zone</translation>
    </message>
    <message>
        <source>Зона комфорта</source>
        <translation>Comfort zone</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>Зона «%1»</source>
        <translation>Zone “%1”</translation>
    </message>
    <message>
        <source>&amp;Зоны цепочки…</source>
        <translation>The chain&apos;s &amp;zones…</translation>
    </message>
</context>
<context>
    <name>idcalc::TForm5</name>
    <message>
        <source>Справка — I-d диаграмма</source>
        <translation>Help — Mollier (h-x) diagram</translation>
    </message>
    <message>
        <source>Руководство пользователя</source>
        <translation>User manual</translation>
    </message>
    <message>
        <source>&amp;Справка</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Руководство пользователя</source>
        <translation>&amp;User manual</translation>
    </message>
</context>
</TS>
