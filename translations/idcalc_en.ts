<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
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
    <name>TForm1</name>
    <message>
        <source>I-d Диаграмма</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры воздуха по  I-D диаграмме :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Барометрическое давление</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Па (мм.рт.ст.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished">Exit</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Сохранить в PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Диаграмма</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Расчет параметров влажного воздуха по I-d диаграмме</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия : </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разработчики :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Проект idcalc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и его участники</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>При содействии :</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Справки по тел.:</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
</TS>
