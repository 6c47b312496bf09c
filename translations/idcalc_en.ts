<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
    <name>ChainPanel</name>
    <message>
        <source>P, Па (мм рт. ст.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Барометрическое давление цепочки: Па, или мм рт. ст. ниже 1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G, кГ/ч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход сухого воздуха: для тепла Q и воды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояния цепочки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Задать состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новое состояние по паре величин, как в окне расчета</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Точка по щелчку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Щелчок по диаграмме добавляет состояние с d и I под указателем</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нагрев, охлаждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: нагрев или сухое охлаждение до t₂ при d = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адиабатное увл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: адиабатное увлажнение при I = const до t₂ или F₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Паровое увл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: паровое увлажнение при t = const до d₂ или F₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Охладитель</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: охлаждение с осушением, t ADP и BF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Смешение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранного состояния со вторым, при расходах G₁ и G₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Луч ε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния по лучу ε до температуры t₂</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удаляет выбранное состояние и все, что из него получено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя состояния: до 32 символов, без пробелов по краям</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Получено:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>задано парой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нагрев, сухое охлаждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>адиабатное увлажнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>паровое увлажнение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>охлаждение с осушением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>смешение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>луч ε</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из состояния:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пара:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d и I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t и I</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t и F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t и d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t и tм</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d, г/кГ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I, кДж/кГ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t₂, °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная температура при d = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конец:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>температура t₂, °С</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>влажность F₂, %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечная температура или влажность при I = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>влагосодержание d₂, г/кГ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечное влагосодержание или влажность при t = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t ADP, °С:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура точки росы аппарата (ADP)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Коэффициент обвода, 0 ≤ BF &lt; 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Второе состояние:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G₁, кГ/ч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход сухого воздуха начального состояния</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G₂, кГ/ч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход сухого воздуха второго состояния</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ε, кДж/кГ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Угловой коэффициент ε = ΔI/Δd = 3,6·Q/W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температура, до которой идет луч</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Применить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P по высоте, м:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Высота над уровнем моря, −500 … 11000 м: давление цепочки по стандартной атмосфере</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нагрев по Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: нагрев (Q &gt; 0) или сухое охлаждение (Q &lt; 0) мощностью Q при d = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пар по расходу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: паровое увлажнение при t = const расходом пара W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Охладитель по Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из выбранного состояния: воздухоохладитель мощностью Q при доле явного тепла SHR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Рекуперация</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранное состояние — приток, второе — вытяжка: рекуператор или роторный теплообменник</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нагрев, охлаждение по мощности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>паровое увлажнение по расходу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>воздухоохладитель по мощности</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>рекуперация тепла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Q, кВт:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тепло, переданное воздуху цепочки при ее расходе G: больше 0 — нагрев, меньше 0 — сухое охлаждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W, кГ/ч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход пара, поданного в воздух цепочки при t = const</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Холодопроизводительность: тепло, отнятое у воздуха цепочки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SHR:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Доля явного тепла в Q, 0 &lt; SHR ≤ 1; 1 — сухое охлаждение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вытяжка:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gв, кГ/ч:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расход сухого воздуха вытяжки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ηt:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Температурная эффективность по притоку, 0 … 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ηd:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Эффективность по влаге, 0 … 1: 0 — пластинчатый рекуператор, больше 0 — энтальпийный ротор</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цепочка процессов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Панель цепочки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished">&amp;File</translation>
    </message>
    <message>
        <source>&amp;Правка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Цепочка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печать…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экспорт…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Закрыть</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Новая цепочка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Открыть цепочку…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить &amp;как…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished">E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Повторить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Копировать</source>
        <translation type="unfinished">&amp;Copy</translation>
    </message>
    <message>
        <source>Копировать &amp;таблицу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Экспорт таблицы в CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Штамп на экране</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Штамп листа…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Увеличить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Уменьшить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Вся диаграмма</source>
        <translation type="unfinished"></translation>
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
