<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Corvane UPS monitor</source>
        <translation>Monitor de UPS Corvane</translation>
    </message>
    <message>
        <source>Watches one UPS and shuts the computer down safely.</source>
        <translation>Vigia uma UPS e desliga o computador em segurança.</translation>
    </message>
    <message>
        <source>&lt;u&gt;User Manual&lt;/u&gt;</source>
        <translation>&lt;u&gt;Manual do utilizador&lt;/u&gt;</translation>
    </message>
    <message>
        <source>Quick Set</source>
        <translation>Configuração rápida</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Shows the UPS&apos;s readings and events, keeps their logs and runs the shutdown settings of the monitor.</source>
        <translation>Mostra as leituras e os eventos da UPS, guarda os respetivos registos e aplica as definições de encerramento do monitor.</translation>
    </message>
    <message>
        <source>The user manual %1 could not be opened.</source>
        <translation>Não foi possível abrir o manual do utilizador %1.</translation>
    </message>
    <message>
        <source>The user manual is not installed: %1 was not found.</source>
        <translation>O manual do utilizador não está instalado: %1 não foi encontrado.</translation>
    </message>
    <message>
        <source>User Manual</source>
        <translation>Manual do utilizador</translation>
    </message>
</context>
<context>
    <name>AlarmPopup</name>
    <message>
        <source>Shutdown countdown:</source>
        <translation>Encerramento em:</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation> d </translation>
    </message>
    <message>
        <source>%1:%2:%3</source>
        <translation>%1:%2:%3</translation>
    </message>
</context>
<context>
    <name>AuthDialog</name>
    <message>
        <source>Login Information</source>
        <translation>Dados de acesso</translation>
    </message>
    <message>
        <source>Account Name:</source>
        <translation>Nome da conta:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Use a Secure Password Authentication</source>
        <translation>Usar autenticação segura por palavra-passe</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 100.</source>
        <translation>O conteúdo não pode ficar vazio; no máximo 100 caracteres.</translation>
    </message>
    <message>
        <source>The content can&apos;t be empty,the length is not more than 32.</source>
        <translation>O conteúdo não pode ficar vazio; no máximo 32 caracteres.</translation>
    </message>
</context>
<context>
    <name>BatterySetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Tip:Used to calculate the battery remaining capacity and remaining time</source>
        <translation>Nota: usado para calcular a capacidade restante e o tempo restante da bateria</translation>
    </message>
    <message>
        <source>Group of Battery </source>
        <translation>Grupos de baterias </translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Intervalo:1~99)</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Número de baterias</translation>
    </message>
    <message>
        <source>Enable Battery Remain Time Estimate</source>
        <translation>Ativar a estimativa do tempo restante da bateria</translation>
    </message>
    <message>
        <source>Basic Parameter</source>
        <translation>Parâmetros básicos</translation>
    </message>
    <message>
        <source>UPS Power(KVA)</source>
        <translation>Potência da UPS(KVA)</translation>
    </message>
    <message>
        <source>(Input Range:0.1~1000)</source>
        <translation>(Intervalo:0.1~1000)</translation>
    </message>
    <message>
        <source>Battery Rated Capacity(Ah)</source>
        <translation>Capacidade nominal da bateria(Ah)</translation>
    </message>
    <message>
        <source>(Input Range:1~250)</source>
        <translation>(Intervalo:1~250)</translation>
    </message>
    <message>
        <source>Date of Battery Installation</source>
        <translation>Data de instalação da bateria</translation>
    </message>
    <message>
        <source>(YYYY/MM/DD)</source>
        <translation>(AAAA/MM/DD)</translation>
    </message>
    <message>
        <source>Cell Battery Full Charge Voltage(V)</source>
        <translation>Tensão de carga completa por bateria(V)</translation>
    </message>
    <message>
        <source>(Input Range:0.01~99.99) </source>
        <translation>(Intervalo:0.01~99.99) </translation>
    </message>
    <message>
        <source>Cell Battery End of Discharge Voltage(V)</source>
        <translation>Tensão de fim de descarga por bateria(V)</translation>
    </message>
    <message>
        <source>Battery Boost Time(Min)</source>
        <translation>Tempo de carga de equalização(min)</translation>
    </message>
    <message>
        <source>Battery Float Time(Min)</source>
        <translation>Tempo de carga de flutuação(min)</translation>
    </message>
    <message>
        <source>Constant Current Discharge Table</source>
        <translation>Tabela de descarga a corrente constante</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinida</translation>
    </message>
    <message>
        <source>User-Defined</source>
        <translation>Definida pelo utilizador</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurar</translation>
    </message>
</context>
<context>
    <name>ClearDialog</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Records?</source>
        <translation>registos?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>One Month Ago</source>
        <translation>Há mais de um mês</translation>
    </message>
    <message>
        <source>Three Month Ago</source>
        <translation>Há mais de três meses</translation>
    </message>
    <message>
        <source>Six Month Ago</source>
        <translation>Há mais de seis meses</translation>
    </message>
    <message>
        <source>One Year Ago</source>
        <translation>Há mais de um ano</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure to delete one month ago record?</source>
        <translation>Tem a certeza de que pretende eliminar os registos com mais de um mês?</translation>
    </message>
    <message>
        <source>Are you sure to delete three month ago record?</source>
        <translation>Tem a certeza de que pretende eliminar os registos com mais de três meses?</translation>
    </message>
    <message>
        <source>Are you sure to delete six month ago record?</source>
        <translation>Tem a certeza de que pretende eliminar os registos com mais de seis meses?</translation>
    </message>
    <message>
        <source>Are you sure to delete one year ago record?</source>
        <translation>Tem a certeza de que pretende eliminar os registos com mais de um ano?</translation>
    </message>
    <message>
        <source>Are you sure to delete all record?</source>
        <translation>Tem a certeza de que pretende eliminar todos os registos?</translation>
    </message>
</context>
<context>
    <name>CloseDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>The Last Shutdown Time:</source>
        <translation>Último encerramento:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>The Last Number(s) of Closed File:</source>
        <translation>Ficheiros fechados da última vez:</translation>
    </message>
    <message>
        <source>The Last Number(s) of Saved File:</source>
        <translation>Ficheiros guardados da última vez:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ConstantPowerDischargeTableDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table</source>
        <translation>Tabela de descarga a potência constante</translation>
    </message>
    <message>
        <source>If there is no corresponding parameter, use the value 0</source>
        <translation>Se não houver parâmetro correspondente, use o valor 0</translation>
    </message>
    <message>
        <source>Time(min)</source>
        <translation>Tempo(min)</translation>
    </message>
    <message>
        <source>Watts(w)</source>
        <translation>Potência(W)</translation>
    </message>
    <message>
        <source>Constant Power Discharge Table Effective Number </source>
        <translation>Número de linhas válidas da tabela de descarga </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The set num beyond 2-20,please change it!</source>
        <translation>O número definido está fora de 2-20, altere-o!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlDialog</name>
    <message>
        <source>UPS Control</source>
        <translation>Controlo da UPS</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Teste de bateria de 10 segundos</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Teste até bateria fraca</translation>
    </message>
    <message>
        <source>Switch Buzzer</source>
        <translation>Alternar alarme sonoro</translation>
    </message>
    <message>
        <source>Cancel Test</source>
        <translation>Cancelar teste</translation>
    </message>
    <message>
        <source>Cancel Shutdown</source>
        <translation>Cancelar encerramento</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Teste de bateria</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto(s)</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Encerrar SO e UPS</translation>
    </message>
    <message>
        <source>Auto starting up and shutdown</source>
        <translation>Arranque e encerramento automáticos</translation>
    </message>
    <message>
        <source>power rate:</source>
        <translation>Potência nominal:</translation>
    </message>
    <message>
        <source>KVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <source>Auto starting up</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>set</source>
        <translation>definir</translation>
    </message>
    <message>
        <source>starting up power:</source>
        <translation>Potência de arranque:</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>starting up delay:</source>
        <translation>Atraso de arranque:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Auto shutdown</source>
        <translation>Encerramento automático</translation>
    </message>
    <message>
        <source>shutdown power:</source>
        <translation>Potência de encerramento:</translation>
    </message>
    <message>
        <source>shutdown delay:</source>
        <translation>Atraso de encerramento:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Battery test 10 seconds ?</source>
        <translation>Teste de bateria de 10 segundos?</translation>
    </message>
    <message>
        <source>Battery low voltage test ?</source>
        <translation>Teste até bateria fraca?</translation>
    </message>
    <message>
        <source>Switch buzzer?</source>
        <translation>Alternar alarme sonoro?</translation>
    </message>
    <message>
        <source>Cancel test ?</source>
        <translation>Cancelar teste?</translation>
    </message>
    <message>
        <source>Cancel shutdown ?</source>
        <translation>Cancelar encerramento?</translation>
    </message>
    <message>
        <source>Battery test</source>
        <translation>Teste de bateria</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS ?
Tip:you had checked shutdown parameters 
in &apos;Settings&apos; before execute the command </source>
        <translation>Encerrar SO e UPS?
Nota: verifique os parâmetros de encerramento
em &apos;Definições&apos; antes de executar o comando </translation>
    </message>
    <message>
        <source>Tip:some machines don&apos;t support for those command!</source>
        <translation>Nota: alguns equipamentos não suportam estes comandos!</translation>
    </message>
    <message>
        <source>Tip:The function support for high frequency series only and work on Bypass or Standby mode!</source>
        <translation>Nota: esta função só é suportada pela série de alta frequência e funciona em modo bypass ou em espera!</translation>
    </message>
    <message>
        <source>the value out of range %1~%2 </source>
        <translation>O valor está fora do intervalo %1~%2 </translation>
    </message>
    <message>
        <source>This UPS link has no cancel command. The UPS still turns its output off when its delay runs out, and a power-off that has begun still comes before that.</source>
        <translation>Esta ligação à UPS não tem comando de cancelamento. A UPS continua a desligar a saída quando o atraso terminar, e um encerramento já iniciado continua a acontecer antes disso.</translation>
    </message>
</context>
<context>
    <name>DataChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>DateField</name>
    <message>
        <source>Binary data</source>
        <translation>Dados binários</translation>
    </message>
</context>
<context>
    <name>DatedLogPage</name>
    <message>
        <source>Select Date:</source>
        <translation>Selecionar data:</translation>
    </message>
    <message>
        <source>Clear </source>
        <translation>Limpar </translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>falha ao abrir o ficheiro</translation>
    </message>
</context>
<context>
    <name>DynamicChart</name>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>EmailDialog</name>
    <message>
        <source>Email-enabled</source>
        <translation>E-mail ativado</translation>
    </message>
    <message>
        <source>Sender Set</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Sender Display Name:</source>
        <translation>Nome apresentado do remetente:</translation>
    </message>
    <message>
        <source>Sender Email Address:</source>
        <translation>E-mail do remetente:</translation>
    </message>
    <message>
        <source>SMTP Server Address:</source>
        <translation>Endereço do servidor SMTP:</translation>
    </message>
    <message>
        <source>SMTP Server Port:</source>
        <translation>Porta do servidor SMTP:</translation>
    </message>
    <message>
        <source>Server Requires Password Authentication</source>
        <translation>O servidor exige autenticação por palavra-passe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Email Address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Configuração de eventos</translation>
    </message>
    <message>
        <source>Sending Daily Data Report Time(HH:MM:SS)</source>
        <translation>Hora de envio do relatório diário de dados (HH:MM:SS)</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation>HH:mm:ss</translation>
    </message>
    <message>
        <source>Sending Monthly Event Report Date</source>
        <translation>Dia de envio do relatório mensal de eventos</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The form of email user is error !</source>
        <translation>Formato de e-mail inválido!</translation>
    </message>
    <message>
        <source>Add Email Address</source>
        <translation>Adicionar endereço de e-mail</translation>
    </message>
    <message>
        <source>Modify Email Address</source>
        <translation>Modificar endereço de e-mail</translation>
    </message>
    <message>
        <source>Login Information</source>
        <translation>Dados de acesso</translation>
    </message>
    <message>
        <source>The &quot;Sender Set&quot; tab can&apos;t be empty!</source>
        <translation>Os campos do &quot;Remetente&quot; não podem ficar vazios!</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registado:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Successfully send email !</source>
        <translation>E-mail enviado com sucesso!</translation>
    </message>
    <message>
        <source>Send email failed,network error or configure error!</source>
        <translation>Falha ao enviar o e-mail: erro de rede ou de configuração!</translation>
    </message>
    <message>
        <source>The SMTP server port must be a number from 1 to 65535.</source>
        <translation>A porta do servidor SMTP deve ser um número de 1 a 65535.</translation>
    </message>
</context>
<context>
    <name>EmailThread</name>
    <message>
        <source>UPS Report</source>
        <translation>Relatório da UPS</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Log Event:</source>
        <translation>Evento registado:</translation>
    </message>
</context>
<context>
    <name>EmailUserDialog</name>
    <message>
        <source>Address:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source> Repeat address!</source>
        <translation> Endereço repetido!</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>The form of address is error !</source>
        <translation>Formato de endereço inválido!</translation>
    </message>
</context>
<context>
    <name>EventLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descrição do evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>EventSetDialog</name>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Cancel all</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Event Setting</source>
        <translation>Configuração de eventos</translation>
    </message>
</context>
<context>
    <name>LinkThread</name>
    <message>
        <source>Send</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receção</translation>
    </message>
    <message>
        <source>%1: permission denied; this user has no right to open it</source>
        <translation>%1: permissão negada; este utilizador não tem direito de a abrir</translation>
    </message>
    <message>
        <source>%1: permission denied; this user may open it after joining group &quot;%2&quot; and logging in again</source>
        <translation>%1: permissão negada; este utilizador poderá abri-la depois de aderir ao grupo &quot;%2&quot; e voltar a iniciar sessão</translation>
    </message>
    <message>
        <source>%1: the port does not exist; the device is unplugged or the name is wrong</source>
        <translation>%1: a porta não existe; o dispositivo está desligado ou o nome está errado</translation>
    </message>
    <message>
        <source>%1: the port is busy; another program holds it</source>
        <translation>%1: a porta está ocupada; outro programa está a usá-la</translation>
    </message>
    <message>
        <source>%1: the port is busy; %2 (process %3) holds it</source>
        <translation>%1: a porta está ocupada; %2 (processo %3) está a usá-la</translation>
    </message>
    <message>
        <source>%1: the port is busy; process %2 holds it</source>
        <translation>%1: a porta está ocupada; o processo %2 está a usá-la</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 has ended; remove it as root, or restart the computer</source>
        <translation>%1: o ficheiro de bloqueio %2 do utilizador %3 está obsoleto: o seu processo %4 já terminou; remova-o como root ou reinicie o computador</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 is stale: its process %4 (%5) has ended; remove it as root, or restart the computer</source>
        <translation>%1: o ficheiro de bloqueio %2 do utilizador %3 está obsoleto: o seu processo %4 (%5) já terminou; remova-o como root ou reinicie o computador</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 names no process; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: o ficheiro de bloqueio %2 do utilizador %3 não indica nenhum processo; se nenhum outro programa estiver a usar a porta, remova-o (como root, se necessário) ou reinicie o computador</translation>
    </message>
    <message>
        <source>%1: the lock file %2 of user %3 cannot be read; if no other program uses the port, remove it (as root if need be) or restart the computer</source>
        <translation>%1: não é possível ler o ficheiro de bloqueio %2 do utilizador %3; se nenhum outro programa estiver a usar a porta, remova-o (como root, se necessário) ou reinicie o computador</translation>
    </message>
    <message>
        <source>%1: the port cannot be opened: %2</source>
        <translation>%1: não é possível abrir a porta: %2</translation>
    </message>
</context>
<context>
    <name>LogPrintJob</name>
    <message>
        <source>Printing...</source>
        <translation>A imprimir…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>LogWindow</name>
    <message>
        <source>Tab 1</source>
        <translation>Separador 1</translation>
    </message>
    <message>
        <source>Tab 2</source>
        <translation>Separador 2</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>Event Log</source>
        <translation>Registo de eventos</translation>
    </message>
    <message>
        <source>Data Log</source>
        <translation>Registo de dados</translation>
    </message>
    <message>
        <source>SMS Log</source>
        <translation>Registo de SMS</translation>
    </message>
    <message>
        <source>Debug Log</source>
        <translation>Registo de depuração</translation>
    </message>
    <message>
        <source>Available space:</source>
        <translation>Espaço disponível:</translation>
    </message>
    <message>
        <source>Total space:</source>
        <translation>Espaço total:</translation>
    </message>
    <message>
        <source>Available space is less than 50M!</source>
        <translation>Espaço disponível inferior a 50 MB!</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Input Voltage</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>Input Abnormal Voltage</source>
        <translation>Tensão de entrada anormal</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nível de carga</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Freq. de entrada</translation>
    </message>
    <message>
        <source>Battery Voltage</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Battery Capacity</source>
        <translation>Carga da bateria</translation>
    </message>
    <message>
        <source>SurplusTime</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Beeper Alarm</source>
        <translation>Alarme sonoro</translation>
    </message>
    <message>
        <source>Beeper Close</source>
        <translation>Alarme sonoro desligado</translation>
    </message>
    <message>
        <source>Beeper Turn On</source>
        <translation>Alarme sonoro ligado</translation>
    </message>
    <message>
        <source>Shutdown Active</source>
        <translation>Encerramento ativo</translation>
    </message>
    <message>
        <source>Test in Progress</source>
        <translation>Teste a decorrer</translation>
    </message>
    <message>
        <source>UPS Type</source>
        <translation>Tipo de UPS</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>On-line</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Off-line</translation>
    </message>
    <message>
        <source>UPS Status</source>
        <translation>Estado da UPS</translation>
    </message>
    <message>
        <source>UPS Normal</source>
        <translation>UPS normal</translation>
    </message>
    <message>
        <source>UPS Fault</source>
        <translation>Falha na UPS</translation>
    </message>
    <message>
        <source>UPS Operating Mode</source>
        <translation>Modo de funcionamento da UPS</translation>
    </message>
    <message>
        <source>Inverter Mode</source>
        <translation>Modo inversor</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Buck Active</source>
        <translation>Redução de tensão ativa</translation>
    </message>
    <message>
        <source>Battery Low</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Utility Status</source>
        <translation>Estado da rede</translation>
    </message>
    <message>
        <source>Utility Normal</source>
        <translation>Rede elétrica normal</translation>
    </message>
    <message>
        <source>Utility Fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Rating Voltage</source>
        <translation>Tensão nominal</translation>
    </message>
    <message>
        <source>Rating Current</source>
        <translation>Corrente nominal</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Manufacturer</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>UPS Model</source>
        <translation>Modelo da UPS</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>R Phase Input Voltage</source>
        <translation>Tensão de entrada da fase R</translation>
    </message>
    <message>
        <source>S Phase Input Voltage</source>
        <translation>Tensão de entrada da fase S</translation>
    </message>
    <message>
        <source>T Phase Input Voltage</source>
        <translation>Tensão de entrada da fase T</translation>
    </message>
    <message>
        <source>R Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase R</translation>
    </message>
    <message>
        <source>S Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase S</translation>
    </message>
    <message>
        <source>T Phase Bypass Voltage</source>
        <translation>Tensão de bypass da fase T</translation>
    </message>
    <message>
        <source>R Phase Output Voltage</source>
        <translation>Tensão de saída da fase R</translation>
    </message>
    <message>
        <source>S Phase Output Voltage</source>
        <translation>Tensão de saída da fase S</translation>
    </message>
    <message>
        <source>T Phase Output Voltage</source>
        <translation>Tensão de saída da fase T</translation>
    </message>
    <message>
        <source>Loading Of R</source>
        <translation>Carga da fase R</translation>
    </message>
    <message>
        <source>Loading Of S</source>
        <translation>Carga da fase S</translation>
    </message>
    <message>
        <source>Loading Of T</source>
        <translation>Carga da fase T</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Charge Current</source>
        <translation>Corrente de carga</translation>
    </message>
    <message>
        <source>C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequência de bypass</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Run Stop</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>A funcionar</translation>
    </message>
    <message>
        <source>Rectifier Status</source>
        <translation>Estado do retificador</translation>
    </message>
    <message>
        <source>Battery Charging Status</source>
        <translation>Estado de carga da bateria</translation>
    </message>
    <message>
        <source>Float Charge</source>
        <translation>Carga de flutuação</translation>
    </message>
    <message>
        <source>Boost Charge</source>
        <translation>Carga rápida</translation>
    </message>
    <message>
        <source>System Status</source>
        <translation>Estado do sistema</translation>
    </message>
    <message>
        <source>AC Normal</source>
        <translation>CA normal</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Alimentação pela bateria</translation>
    </message>
    <message>
        <source>Three in Three out</source>
        <translation>Trifásico/trifásico</translation>
    </message>
    <message>
        <source>Three in One out</source>
        <translation>Trifásico/monofásico</translation>
    </message>
    <message>
        <source>Low Battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Low Battery Shutdown</source>
        <translation>Encerramento por bateria fraca</translation>
    </message>
    <message>
        <source>Rectifier Rotation Error</source>
        <translation>Erro de sequência de fases do retificador</translation>
    </message>
    <message>
        <source>Inverter Status</source>
        <translation>Estado do inversor</translation>
    </message>
    <message>
        <source>Static Switch Status</source>
        <translation>Estado do comutador estático</translation>
    </message>
    <message>
        <source>Bypass AC Status</source>
        <translation>Estado da CA do bypass</translation>
    </message>
    <message>
        <source>Abnormal</source>
        <translation>Anormal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bypass Breaker Status</source>
        <translation>Estado do disjuntor de bypass</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Bypass Frequency Fail</source>
        <translation>Falha na frequência de bypass</translation>
    </message>
    <message>
        <source>Short Circuit Shutdown</source>
        <translation>Encerramento por curto-circuito</translation>
    </message>
    <message>
        <source>Over Temperature Shutdown</source>
        <translation>Encerramento por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail Shutdown</source>
        <translation>Encerramento por falha</translation>
    </message>
    <message>
        <source>Over Load Shutdown</source>
        <translation>Encerramento por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass Breaker on Shutdown</source>
        <translation>Encerramento por disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>High DC Shutdown</source>
        <translation>Encerramento por sobretensão CC</translation>
    </message>
    <message>
        <source>EPO</source>
        <translation>Encerramento de emergência</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Rect. Voltage</source>
        <translation>Tensão do retificador</translation>
    </message>
    <message>
        <source>Rect. Frequency</source>
        <translation>Frequência do retificador</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensão de bypass</translation>
    </message>
    <message>
        <source>Power Rating</source>
        <translation>Potência nominal</translation>
    </message>
    <message>
        <source>Buzzer alarm close</source>
        <translation>Alarme sonoro desligado</translation>
    </message>
    <message>
        <source>Buzzer alarm turn on</source>
        <translation>Alarme sonoro ligado</translation>
    </message>
    <message>
        <source>Shutdown mode inactive</source>
        <translation>Modo de encerramento inativo</translation>
    </message>
    <message>
        <source>Shutdown mode active</source>
        <translation>Modo de encerramento ativo</translation>
    </message>
    <message>
        <source>Test in progress disappeared</source>
        <translation>Teste concluído</translation>
    </message>
    <message>
        <source>Test in progress happen</source>
        <translation>Teste iniciado</translation>
    </message>
    <message>
        <source>Online UPS</source>
        <translation>UPS on-line</translation>
    </message>
    <message>
        <source>Backup UPS</source>
        <translation>UPS off-line</translation>
    </message>
    <message>
        <source>UPS normal</source>
        <translation>UPS normal</translation>
    </message>
    <message>
        <source>UPS fault</source>
        <translation>Falha na UPS</translation>
    </message>
    <message>
        <source>UPS inverter mode</source>
        <translation>UPS em modo inversor</translation>
    </message>
    <message>
        <source>UPS bypass mode</source>
        <translation>UPS em modo bypass</translation>
    </message>
    <message>
        <source>Battery voltage normal</source>
        <translation>Tensão da bateria normal</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Utility supply normal</source>
        <translation>Rede elétrica normalizada</translation>
    </message>
    <message>
        <source>Utility supply fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Rectifier run stop</source>
        <translation>Retificador parado</translation>
    </message>
    <message>
        <source>Rectifier operating</source>
        <translation>Retificador em funcionamento</translation>
    </message>
    <message>
        <source>Battery float charge</source>
        <translation>Bateria em carga de flutuação</translation>
    </message>
    <message>
        <source>Battery boost charge</source>
        <translation>Bateria em carga rápida</translation>
    </message>
    <message>
        <source>Systen AC normal</source>
        <translation>CA do sistema normal</translation>
    </message>
    <message>
        <source>System backup up</source>
        <translation>Sistema alimentado pela bateria</translation>
    </message>
    <message>
        <source>Three in three out</source>
        <translation>Entrada trifásica, saída trifásica</translation>
    </message>
    <message>
        <source>Three in one out</source>
        <translation>Entrada trifásica, saída monofásica</translation>
    </message>
    <message>
        <source>Battery normal</source>
        <translation>Bateria normal</translation>
    </message>
    <message>
        <source>Low battery</source>
        <translation>Bateria fraca</translation>
    </message>
    <message>
        <source>Low battery shutdown disappeared</source>
        <translation>Encerramento por bateria fraca terminado</translation>
    </message>
    <message>
        <source>Low battery shutdown happen</source>
        <translation>Encerramento por bateria fraca</translation>
    </message>
    <message>
        <source>Rectifier rotation error disappeared</source>
        <translation>Erro de sequência de fases do retificador corrigido</translation>
    </message>
    <message>
        <source>Rectifier rotation error happen</source>
        <translation>Erro de sequência de fases do retificador</translation>
    </message>
    <message>
        <source>Inverter run stop</source>
        <translation>Inversor parado</translation>
    </message>
    <message>
        <source>Inverter operating</source>
        <translation>Inversor em funcionamento</translation>
    </message>
    <message>
        <source>Static switch in bypass mode</source>
        <translation>Comutador estático em modo bypass</translation>
    </message>
    <message>
        <source>Static switch in inverter mode</source>
        <translation>Comutador estático em modo inversor</translation>
    </message>
    <message>
        <source>Bypass AC abnormal</source>
        <translation>CA do bypass anormal</translation>
    </message>
    <message>
        <source>Bypass AC normal</source>
        <translation>CA do bypass normal</translation>
    </message>
    <message>
        <source>Bypass breaker open</source>
        <translation>Disjuntor de bypass aberto</translation>
    </message>
    <message>
        <source>Bypass breaker on</source>
        <translation>Disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>Bypass frequency normal</source>
        <translation>Frequência de bypass normal</translation>
    </message>
    <message>
        <source>Bypass frequency abnormal</source>
        <translation>Frequência de bypass anormal</translation>
    </message>
    <message>
        <source>Short circuit shutdown disappeared</source>
        <translation>Encerramento por curto-circuito terminado</translation>
    </message>
    <message>
        <source>Short circuit shutdown happen</source>
        <translation>Encerramento por curto-circuito</translation>
    </message>
    <message>
        <source>Over temperature shutdown disappeared</source>
        <translation>Encerramento por sobretemperatura terminado</translation>
    </message>
    <message>
        <source>Over temperature shutdown happen</source>
        <translation>Encerramento por sobretemperatura</translation>
    </message>
    <message>
        <source>Fail shutdown disappeared</source>
        <translation>Encerramento por falha terminado</translation>
    </message>
    <message>
        <source>Fail shutdown happen</source>
        <translation>Encerramento por falha</translation>
    </message>
    <message>
        <source>Over load shutdown disappeared</source>
        <translation>Encerramento por sobrecarga terminado</translation>
    </message>
    <message>
        <source>Over load shutdown happen</source>
        <translation>Encerramento por sobrecarga</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown disappeared</source>
        <translation>Encerramento por disjuntor de bypass fechado terminado</translation>
    </message>
    <message>
        <source>Bypass breaker on shutdown happen</source>
        <translation>Encerramento por disjuntor de bypass fechado</translation>
    </message>
    <message>
        <source>High DC disappeared</source>
        <translation>Sobretensão CC terminada</translation>
    </message>
    <message>
        <source>High DC happen</source>
        <translation>Sobretensão CC</translation>
    </message>
    <message>
        <source>EPO disappeared</source>
        <translation>Encerramento de emergência terminado</translation>
    </message>
    <message>
        <source>EPO happen</source>
        <translation>Encerramento de emergência</translation>
    </message>
    <message>
        <source>Utility normal</source>
        <translation>Rede elétrica normal</translation>
    </message>
    <message>
        <source>Utility fail</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Shutdown inactive</source>
        <translation>Encerramento inativo</translation>
    </message>
    <message>
        <source>Shutdown active</source>
        <translation>Encerramento ativo</translation>
    </message>
    <message>
        <source>Battery test command</source>
        <translation>Comando de teste da bateria</translation>
    </message>
    <message>
        <source>Buzzer close command</source>
        <translation>Comando de desligar o alarme sonoro</translation>
    </message>
    <message>
        <source>Cancel test command</source>
        <translation>Comando de cancelar teste</translation>
    </message>
    <message>
        <source>Cancel shutdown command</source>
        <translation>Comando de cancelar encerramento</translation>
    </message>
    <message>
        <source>UPS shutdown command</source>
        <translation>Comando de desligar a UPS</translation>
    </message>
    <message>
        <source>UPS standby command</source>
        <translation>Comando de espera da UPS</translation>
    </message>
    <message>
        <source>Schedule start UPS command</source>
        <translation>Comando agendado de ligar a UPS</translation>
    </message>
    <message>
        <source>Schedule shutdown UPS command</source>
        <translation>Comando agendado de desligar a UPS</translation>
    </message>
    <message>
        <source>Schedule test command</source>
        <translation>Comando agendado de teste</translation>
    </message>
    <message>
        <source>UPS connected</source>
        <translation>UPS ligada</translation>
    </message>
    <message>
        <source>UPS unconnected</source>
        <translation>UPS desligada</translation>
    </message>
    <message>
        <source>This is test SMS!</source>
        <translation>Este é um SMS de teste!</translation>
    </message>
    <message>
        <source>This is test Email</source>
        <translation>Este é um e-mail de teste</translation>
    </message>
    <message>
        <source>Shutdown OS</source>
        <translation>Encerrar o sistema operativo</translation>
    </message>
    <message>
        <source>Open Failed</source>
        <translation>Falha ao abrir</translation>
    </message>
    <message>
        <source>Email send success</source>
        <translation>E-mail enviado com sucesso</translation>
    </message>
    <message>
        <source>Email send failed</source>
        <translation>Falha ao enviar o e-mail</translation>
    </message>
    <message>
        <source>Schedule countdown start</source>
        <translation>Contagem decrescente agendada iniciada</translation>
    </message>
    <message>
        <source>Schedule countdown cancel</source>
        <translation>Contagem decrescente agendada cancelada</translation>
    </message>
    <message>
        <source>Auto startingup set success</source>
        <translation>Arranque automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup set failed</source>
        <translation>Falha ao configurar o arranque automático</translation>
    </message>
    <message>
        <source>Auto startingup power set success</source>
        <translation>Potência do arranque automático configurada com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup power set failed</source>
        <translation>Falha ao configurar a potência do arranque automático</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set success</source>
        <translation>Atraso do arranque automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto startingup delaytime set failed</source>
        <translation>Falha ao configurar o atraso do arranque automático</translation>
    </message>
    <message>
        <source>Auto shutdown set success</source>
        <translation>Encerramento automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown set failed</source>
        <translation>Falha ao configurar o encerramento automático</translation>
    </message>
    <message>
        <source>Auto shutdown power set success</source>
        <translation>Potência do encerramento automático configurada com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown power set failed</source>
        <translation>Falha ao configurar a potência do encerramento automático</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set success</source>
        <translation>Atraso do encerramento automático configurado com sucesso</translation>
    </message>
    <message>
        <source>Auto shutdown delaytime set failed</source>
        <translation>Falha ao configurar o atraso do encerramento automático</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Number of Battery</source>
        <translation>Número de baterias</translation>
    </message>
    <message>
        <source>Group of Battery</source>
        <translation>Grupos de baterias</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Log File</source>
        <translation>Registos</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fecho</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controlo</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;No Communication&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Sem comunicação&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=yellow&gt;Connecting&lt;/font&gt;</source>
        <translation>&lt;font color=yellow&gt;A ligar&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha na comunicação&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Open Failed&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha ao abrir&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Battery Discharge Time</source>
        <translation>Tempo de descarga da bateria</translation>
    </message>
    <message>
        <source>Shutdown System Countdown</source>
        <translation>Encerramento do sistema em</translation>
    </message>
    <message>
        <source>Battery Remaining Time</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Run Time:</source>
        <translation>Tempo de funcionamento:</translation>
    </message>
    <message>
        <source>Run time:</source>
        <translation>Tempo de funcionamento:</translation>
    </message>
    <message>
        <source>SMS:</source>
        <translation>SMS:</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta série fechada</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Serial port open failure&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Falha ao abrir a porta série&lt;/font&gt;</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sem cartão SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>Cartão SIM não registado na rede</translation>
    </message>
    <message>
        <source>Modem connection failure</source>
        <translation>Falha na ligação ao modem</translation>
    </message>
    <message>
        <source>Modem connection successful</source>
        <translation>Modem ligado</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Do you want to exit </source>
        <translation>Deseja sair do </translation>
    </message>
    <message>
        <source>%1 (demo)</source>
        <translation>%1 (demonstração)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Data View</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Curve View</source>
        <translation>Curvas</translation>
    </message>
    <message>
        <source>Rate View</source>
        <translation>Nominais</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>State View</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Schedule management</source>
        <translation>Gestão de agendamentos</translation>
    </message>
    <message>
        <source>UPS Control</source>
        <translation>Controlo da UPS</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>É a porta da UPS</translation>
    </message>
</context>
<context>
    <name>ParamSetDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Public Param</source>
        <translation>Parâmetros gerais</translation>
    </message>
    <message>
        <source>Shutdown</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Battery Remain Time Estimate</source>
        <translation>Estimativa do tempo restante da bateria</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The value of battery low voltage countdown not more than %1</source>
        <translation>O valor da contagem decrescente de bateria fraca não pode ser superior a %1</translation>
    </message>
    <message>
        <source>The SMS communication port and the UPS communication port can&apos;t be same !</source>
        <translation>A porta de comunicação do SMS e a porta de comunicação da UPS não podem ser a mesma!</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>The account and password of mail can not be empty!</source>
        <translation>A conta e a palavra-passe do e-mail não podem ficar vazias!</translation>
    </message>
    <message>
        <source>The settings could not be written to the folder %1. They are in use now, but the next start will not have them.</source>
        <translation>Não foi possível guardar as definições na pasta %1. Estão em uso agora, mas não estarão no próximo arranque.</translation>
    </message>
    <message>
        <source>The settings were imported or restored and take effect when the program starts again. Until then nothing set in this dialog can be saved: OK closes it without saving, Cancel returns to it.</source>
        <translation>As definições foram importadas ou repostas e entram em vigor quando o programa for reiniciado. Até lá, nada do que for definido nesta janela pode ser guardado: OK fecha-a sem guardar, Cancelar volta a ela.</translation>
    </message>
</context>
<context>
    <name>PowerOffReadiness</name>
    <message>
        <source>systemd-logind cannot be asked (%1)</source>
        <translation>não é possível consultar o systemd-logind (%1)</translation>
    </message>
    <message>
        <source>systemd-logind cannot be asked</source>
        <translation>não é possível consultar o systemd-logind</translation>
    </message>
    <message>
        <source>this user may not power the machine off</source>
        <translation>este utilizador não pode desligar a máquina</translation>
    </message>
    <message>
        <source>this user may power off only after typing a password</source>
        <translation>este utilizador só pode desligar a máquina depois de introduzir uma palavra-passe</translation>
    </message>
    <message>
        <source>this system cannot power off</source>
        <translation>este sistema não pode desligar-se</translation>
    </message>
    <message>
        <source>systemd-logind answers &quot;%1&quot;</source>
        <translation>o systemd-logind responde &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A power-off would fail: %1</source>
        <translation>Desligar a máquina falharia: %1</translation>
    </message>
    <message>
        <source>The power-off failed</source>
        <translation>Desligar a máquina falhou</translation>
    </message>
    <message>
        <source>The power-off failed: %1</source>
        <translation>Desligar a máquina falhou: %1</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run</source>
        <translation>O guarda de encerramento não pode ser executado</translation>
    </message>
    <message>
        <source>The shutdown guard cannot run: %1</source>
        <translation>O guarda de encerramento não pode ser executado: %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1</source>
        <translation>Está pendente um encerramento da execução anterior às %1</translation>
    </message>
    <message>
        <source>A power-off of the previous run is pending at %1; Cancel Shutdown stops it once the UPS takes the cancel</source>
        <translation>Está pendente um encerramento da execução anterior às %1; «Cancelar encerramento» impede-o assim que a UPS aceitar o cancelamento</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The application is running!</source>
        <translation>A aplicação já está em execução!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
</context>
<context>
    <name>RateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominais</translation>
    </message>
    <message>
        <source>Output Source</source>
        <translation>Origem da saída</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo bateria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo rede</translation>
    </message>
</context>
<context>
    <name>ScheduleDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Time schedule</source>
        <translation>Agenda semanal</translation>
    </message>
    <message>
        <source>Special schedule</source>
        <translation>Agenda especial</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Next Time Shutdown:</source>
        <translation>Próximo encerramento:</translation>
    </message>
    <message>
        <source>Next Time Startup:</source>
        <translation>Próximo arranque:</translation>
    </message>
    <message>
        <source>Next Time Selftest:</source>
        <translation>Próximo autoteste:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tip:can&apos;t alone setup time of startup UPS,and make sure that you had
setup shutdown parameters in Settings before schedule manager</source>
        <translation>Nota: não é possível programar só o arranque da UPS; antes de usar a agenda,
configure os parâmetros de encerramento em Definições</translation>
    </message>
    <message>
        <source>Time of shutdown</source>
        <translation>Hora de desligar</translation>
    </message>
    <message>
        <source>Time of startup</source>
        <translation>Hora de ligar</translation>
    </message>
    <message>
        <source>Sun.</source>
        <translation>Dom.</translation>
    </message>
    <message>
        <source>Mon.</source>
        <translation>Seg.</translation>
    </message>
    <message>
        <source>Tues.</source>
        <translation>Ter.</translation>
    </message>
    <message>
        <source>Wed.</source>
        <translation>Qua.</translation>
    </message>
    <message>
        <source>Thur.</source>
        <translation>Qui.</translation>
    </message>
    <message>
        <source>Fri.</source>
        <translation>Sex.</translation>
    </message>
    <message>
        <source>Sat.</source>
        <translation>Sáb.</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Todas as semanas</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Todos os meses</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest </source>
        <translation>&lt;&lt;Autoteste da UPS </translation>
    </message>
    <message>
        <source>minute(s)&gt;&gt; </source>
        <translation>minuto(s)&gt;&gt; </translation>
    </message>
    <message>
        <source>&lt;&lt;Start up UPS &gt;&gt;</source>
        <translation>&lt;&lt;Ligar UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shutdown UPS &gt;&gt;</source>
        <translation>&lt;&lt;Desligar UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Low test &gt;&gt;</source>
        <translation>&lt;&lt;Teste até bateria fraca &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt;</source>
        <translation>&lt;&lt;Autoteste da UPS 10s&gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;Shut down UPS &gt;&gt;</source>
        <translation>&lt;&lt;Desligar UPS &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt;UPS selftest 10s&gt;&gt; </source>
        <translation>&lt;&lt;Autoteste da UPS 10s&gt;&gt; </translation>
    </message>
</context>
<context>
    <name>ShutdownCountdown</name>
    <message>
        <source>Utility supply fault</source>
        <translation>Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low</source>
        <translation>Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Schedule shutdown</source>
        <translation>Encerramento agendado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low</source>
        <translation>Falha na rede elétrica
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Encerramento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Battery voltage low</source>
        <translation>Encerramento agendado
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Utility supply fault
Schedule shutdown</source>
        <translation>Falha na rede elétrica
Encerramento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply fault</source>
        <translation>Encerramento agendado
Falha na rede elétrica</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply fault
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica
Encerramento agendado</translation>
    </message>
    <message>
        <source>Utility supply fault
Battery voltage low
Schedule shutdown</source>
        <translation>Falha na rede elétrica
Tensão da bateria baixa
Encerramento agendado</translation>
    </message>
    <message>
        <source>Battery voltage low
Utility supply
Schedule shutdown</source>
        <translation>Tensão da bateria baixa
Falha na rede elétrica
Encerramento agendado</translation>
    </message>
    <message>
        <source>Schedule shutdown
Utility supply
Battery voltage low</source>
        <translation>Encerramento agendado
Falha na rede elétrica
Tensão da bateria baixa</translation>
    </message>
    <message>
        <source>Alarm Dialog</source>
        <translation>Janela de alarme</translation>
    </message>
</context>
<context>
    <name>ShutdownGuard</name>
    <message>
        <source>%1 is missing</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>%1 is not an executable file</source>
        <translation>%1 não é um ficheiro executável</translation>
    </message>
</context>
<context>
    <name>ShutdownSettingsPage</name>
    <message>
        <source>Shutdown Parameters</source>
        <translation>Parâmetros de encerramento</translation>
    </message>
    <message>
        <source>When Mains Failure,Shut down OS in:</source>
        <translation>Com falha da rede, encerrar o SO em:</translation>
    </message>
    <message>
        <source>Min(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>(0-2880)</source>
        <translation>(0-2880)</translation>
    </message>
    <message>
        <source>When Battery Low Voltage,Shut down OS in:</source>
        <translation>Com bateria fraca, encerrar o SO em:</translation>
    </message>
    <message>
        <source>(0-600)</source>
        <translation>(0-600)</translation>
    </message>
    <message>
        <source>Shutdown Operation System</source>
        <translation>Encerrar o sistema operativo</translation>
    </message>
    <message>
        <source>Shutdown UPS Output</source>
        <translation>Desligar a saída da UPS</translation>
    </message>
    <message>
        <source>Time to Shut down OS before UPS Turns off:</source>
        <translation>Tempo para encerrar o SO antes de a UPS se desligar:</translation>
    </message>
    <message>
        <source>Additional Parameters</source>
        <translation>Parâmetros adicionais</translation>
    </message>
    <message>
        <source>Select Path to Save All Open Documents</source>
        <translation>Selecionar a pasta para guardar todos os documentos abertos</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Execute External Program</source>
        <translation>Executar programa externo</translation>
    </message>
    <message>
        <source>Max Running Time:</source>
        <translation>Tempo máximo de execução:</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Select the path to save</source>
        <translation>Selecionar a pasta para guardar</translation>
    </message>
</context>
<context>
    <name>SinglePhaseAnalogPage</name>
    <message>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>InputVolt(V)</source>
        <translation>Tensão de entrada (V)</translation>
    </message>
    <message>
        <source>InputUnnormalVolt(V)</source>
        <translation>Tensão de entrada anormal (V)</translation>
    </message>
    <message>
        <source>OutputVolt(V)</source>
        <translation>Tensão de saída (V)</translation>
    </message>
    <message>
        <source>Load(%)</source>
        <translation>Carga (%)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frequência de entrada (Hz)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensão da bateria (V)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacidade da bateria (%)</translation>
    </message>
    <message>
        <source>BatRemainingtime(M)</source>
        <translation>Autonomia restante da bateria (min)</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensão de entrada anormal</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidade da bateria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Autonomia restante da bateria</translation>
    </message>
</context>
<context>
    <name>SinglePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
<context>
    <name>SinglePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sem comunicação</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Successful Communication</source>
        <translation>Comunicação estabelecida</translation>
    </message>
    <message>
        <source>Communication Failure</source>
        <translation>Falha de comunicação</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>Day,</source>
        <translation>Dia,</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado da comunicação</translation>
    </message>
</context>
<context>
    <name>SmsDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>SMS Communication</source>
        <translation>Comunicação SMS</translation>
    </message>
    <message>
        <source>Communication Status</source>
        <translation>Estado da comunicação</translation>
    </message>
    <message>
        <source>Module Type</source>
        <translation>Modelo do módulo</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Module Manufacturers</source>
        <translation>Fabricante do módulo</translation>
    </message>
    <message>
        <source>The Signal Quality</source>
        <translation>Qualidade do sinal</translation>
    </message>
    <message>
        <source>Software Version</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>Short Message Center Address</source>
        <translation>Endereço do centro de mensagens</translation>
    </message>
    <message>
        <source>Serial port close</source>
        <translation>Porta série fechada</translation>
    </message>
    <message>
        <source>Serial port open failure</source>
        <translation>Falha ao abrir a porta série</translation>
    </message>
    <message>
        <source>Serial port is the UPS&apos;s port</source>
        <translation>A porta série é a porta da UPS</translation>
    </message>
    <message>
        <source>No SIM</source>
        <translation>Sem cartão SIM</translation>
    </message>
    <message>
        <source>SIM not register</source>
        <translation>SIM não registado na rede</translation>
    </message>
    <message>
        <source>Communication OK</source>
        <translation>Comunicação OK</translation>
    </message>
</context>
<context>
    <name>SmsLogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Event description</source>
        <translation>Descrição do evento</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SmsPhoneDialog</name>
    <message>
        <source>Phone No:</source>
        <translation>Telefone:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please input the phone number!</source>
        <translation>Introduza o número de telefone!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The telephone number repeat!</source>
        <translation>Número de telefone repetido!</translation>
    </message>
</context>
<context>
    <name>SmsSetDialog</name>
    <message>
        <source>SMS-enabled</source>
        <translation>SMS ativado</translation>
    </message>
    <message>
        <source>SMS Setting</source>
        <translation>Configuração de SMS</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta de comunicação:</translation>
    </message>
    <message>
        <source>Modem Type:</source>
        <translation>Tipo de modem:</translation>
    </message>
    <message>
        <source>Phone No</source>
        <translation>Números de telefone</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Events Setting</source>
        <translation>Configuração de eventos</translation>
    </message>
    <message>
        <source>Test Phone No.:</source>
        <translation>Telefone de teste:</translation>
    </message>
    <message>
        <source>86</source>
        <translation>86</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>(Tip:Add country code before the phone number!)</source>
        <translation>(Nota: adicione o indicativo do país antes do número de telefone!)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Add Phone Number</source>
        <translation>Adicionar número de telefone</translation>
    </message>
    <message>
        <source>Modify Phone Number</source>
        <translation>Modificar número de telefone</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Please input country code before test phone NO.!</source>
        <translation>Introduza o indicativo do país antes do número de teste!</translation>
    </message>
    <message>
        <source>Please input the test phone NO.!</source>
        <translation>Introduza o número de telefone de teste!</translation>
    </message>
</context>
<context>
    <name>SmsThread</name>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
</context>
<context>
    <name>Smtp</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>InputVolt</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>InputUnnormalVolt</source>
        <translation>Tensão de entrada anormal</translation>
    </message>
    <message>
        <source>OutputVolt</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidade da bateria</translation>
    </message>
    <message>
        <source>BatRemainingtime</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensão de entrada R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensão de entrada S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensão de entrada T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensão de bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensão de bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensão de bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensão de saída R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensão de saída S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensão de saída T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carga R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carga S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carga T</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Tempo restante da bateria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente de descarga da bateria</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequência de bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
</context>
<context>
    <name>SnmpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>SNMP Agent Settings</source>
        <translation>Configuração do agente SNMP</translation>
    </message>
    <message>
        <source>Startup SNMP Agent</source>
        <translation>Iniciar o agente SNMP</translation>
    </message>
    <message>
        <source>Trap Notify</source>
        <translation>Notificação de traps</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Endereço IP</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Receber</translation>
    </message>
    <message>
        <source>mirelt</source>
        <translation>mirelt</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>&lt;font color=red&gt;Tip: Community must be the same as with the host computer,or can&apos;t communicate&lt;/font&gt;</source>
        <translation>&lt;font color=red&gt;Aviso: a comunidade deve ser igual à do computador anfitrião, senão não há comunicação&lt;/font&gt;</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Ip input error,Please input again!</source>
        <translation>Erro no endereço IP, introduza-o novamente!</translation>
    </message>
    <message>
        <source>IP repeat,Please input again!</source>
        <translation>IP repetido, introduza-o novamente!</translation>
    </message>
</context>
<context>
    <name>SysSetDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Communication Port</source>
        <translation>Porta de comunicação</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modo de monitorização:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta de comunicação:</translation>
    </message>
    <message>
        <source>Public Parameters</source>
        <translation>Parâmetros gerais</translation>
    </message>
    <message>
        <source>Automatically Start</source>
        <translation>Iniciar automaticamente</translation>
    </message>
    <message>
        <source>Automatic Startup,Running in the Tray.</source>
        <translation>Ao iniciar automaticamente, ficar na área de notificação.</translation>
    </message>
    <message>
        <source>Pop-up Alarm Box, Interval Time:</source>
        <translation>Janela de alarme, intervalo:</translation>
    </message>
    <message>
        <source>Sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>(Minimum:10s)</source>
        <translation>(Mínimo: 10 s)</translation>
    </message>
    <message>
        <source>Data Record Time:</source>
        <translation>Intervalo de registo de dados:</translation>
    </message>
    <message>
        <source>(Minimum:30s)</source>
        <translation>(Mínimo: 30 s)</translation>
    </message>
    <message>
        <source>Close UPS Warning Time:</source>
        <translation>Aviso antes de desligar a UPS:</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Configurations</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Switching Interface Language(Need to Restart)</source>
        <translation>Mudar o idioma da interface (requer reinício)</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinês simplificado</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>Chinês tradicional</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Import External Settings File(Need to Restart)</source>
        <translation>Importar ficheiro de definições externo (requer reinício)</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Export Settings to File</source>
        <translation>Exportar definições para ficheiro</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Restore Default Settings(Need to Restart)</source>
        <translation>Repor definições predefinidas (requer reinício)</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS monofásica (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trifásica (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS monofásica (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trifásica (USB)</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Configuration File(*.zip)</source>
        <translation>Ficheiro de configuração (*.zip)</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1.</source>
        <translation>Não foi possível exportar as definições para %1.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: there are no settings files to export yet.</source>
        <translation>Não foi possível exportar as definições para %1: ainda não existem ficheiros de definições para exportar.</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2</source>
        <translation>Não foi possível exportar as definições para %1: %2</translation>
    </message>
    <message>
        <source>The current configuration will be lost  if use this configuration file,confirm to continue?</source>
        <translation>A configuração atual será perdida se utilizar este ficheiro de configuração. Deseja continuar?</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>%1 holds entries outside the settings folder; nothing was imported.</source>
        <translation>%1 contém entradas fora da pasta de definições; nada foi importado.</translation>
    </message>
    <message>
        <source>The current configuration will be lost if restore default configuration,confirm to continue?</source>
        <translation>A configuração atual será perdida se repuser a configuração predefinida. Deseja continuar?</translation>
    </message>
    <message>
        <source>Parameter Settings</source>
        <translation>Definições de parâmetros</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The settings of %1 were imported. They take effect when the program starts again.</source>
        <translation>As definições de %1 foram importadas. Entram em vigor quando o programa for reiniciado.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive or holds no files; nothing was imported.</source>
        <translation>%1 não é um ficheiro de definições ou não contém ficheiros; nada foi importado.</translation>
    </message>
    <message>
        <source>%1 could not be unpacked: it is damaged or larger than a settings folder can be. Nothing was imported.</source>
        <translation>Não foi possível extrair %1: está danificado ou é maior do que uma pasta de definições pode ser. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its %2 is not a table this program can read. Nothing was imported.</source>
        <translation>%1 não é um ficheiro de definições: o seu %2 não é uma tabela que este programa consiga ler. Nada foi importado.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced. The settings folder was left as it was.</source>
        <translation>Não foi possível importar as definições de %1: não foi possível substituir %2 na pasta de definições. A pasta de definições ficou como estava.</translation>
    </message>
    <message>
        <source>The program will then use port %1 in mode %2 (now port %3 in mode %4).</source>
        <translation>O programa passará então a usar a porta %1 no modo %2 (agora a porta %3 no modo %4).</translation>
    </message>
    <message>
        <source>These values of the archive are not valid; their defaults will be used:</source>
        <translation>Estes valores do ficheiro não são válidos; serão usados os valores predefinidos:</translation>
    </message>
    <message>
        <source>%1=%2 (default %3)</source>
        <translation>%1=%2 (predefinido %3)</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds no param.ini at its top level. Nothing was imported.</source>
        <translation>%1 não é um ficheiro de definições: não tem nenhum param.ini no nível superior. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: its param.ini does not hold this program&apos;s settings. Nothing was imported.</source>
        <translation>%1 não é um ficheiro de definições: o seu param.ini não contém definições deste programa. Nada foi importado.</translation>
    </message>
    <message>
        <source>there is no space left on the disk of %1</source>
        <translation>não há espaço livre no disco de %1</translation>
    </message>
    <message>
        <source>%1 is on a read-only disk</source>
        <translation>%1 está num disco só de leitura</translation>
    </message>
    <message>
        <source>this user is not allowed to change %1</source>
        <translation>este utilizador não tem permissão para alterar %1</translation>
    </message>
    <message>
        <source>this user is not allowed to read %1</source>
        <translation>este utilizador não tem permissão para ler %1</translation>
    </message>
    <message>
        <source>The settings could not be exported to %1: %2 is a link to something that is not a file.</source>
        <translation>Não foi possível exportar as definições para %1: %2 é uma ligação para algo que não é um ficheiro.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2 in the settings folder could not be replaced (%3). The settings folder was left as it was.</source>
        <translation>Não foi possível importar as definições de %1: não foi possível substituir %2 na pasta de definições (%3). A pasta de definições ficou como estava.</translation>
    </message>
    <message>
        <source>%1 is not a settings archive: it holds %2 entries, and a settings archive holds at most %3. Nothing was imported.</source>
        <translation>%1 não é um ficheiro de definições: tem %2 entradas e um ficheiro de definições tem no máximo %3. Nada foi importado.</translation>
    </message>
    <message>
        <source>%1 could not be read: %2. Nothing was imported.</source>
        <translation>Não foi possível ler %1: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>The settings of %1 could not be imported: %2. Nothing was imported.</source>
        <translation>Não foi possível importar as definições de %1: %2. Nada foi importado.</translation>
    </message>
    <message>
        <source>Importing the settings of %1...</source>
        <translation>A importar as definições de %1...</translation>
    </message>
    <message>
        <source>Stopping the import...</source>
        <translation>A parar a importação...</translation>
    </message>
    <message>
        <source>and %1 more (all of them are listed in the details)</source>
        <translation>e mais %1 (estão todos listados nos detalhes)</translation>
    </message>
</context>
<context>
    <name>TableWidget</name>
    <message>
        <source>Current page:</source>
        <translation>Página atual:</translation>
    </message>
    <message>
        <source>All pages:0</source>
        <translation>Total: 0 páginas</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total: </translation>
    </message>
    <message numerus="yes">
        <source>pages</source>
        <translation>
            <numerusform> página</numerusform>
            <numerusform> páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
</context>
<context>
    <name>TaskEditorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Task Date:</source>
        <translation>Data da tarefa:</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Todos os dias</translation>
    </message>
    <message>
        <source>Every Week</source>
        <translation>Todas as semanas</translation>
    </message>
    <message>
        <source>Every Month</source>
        <translation>Todos os meses</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Tarefa</translation>
    </message>
    <message>
        <source>Startup UPS</source>
        <translation>Ligar a UPS</translation>
    </message>
    <message>
        <source>Shutdown OS and UPS</source>
        <translation>Encerrar o SO e a UPS</translation>
    </message>
    <message>
        <source>Battery Low Voltage Test</source>
        <translation>Teste até bateria fraca</translation>
    </message>
    <message>
        <source>Battery Test 10 Seconds</source>
        <translation>Teste da bateria de 10 segundos</translation>
    </message>
    <message>
        <source>Battery Test</source>
        <translation>Teste da bateria</translation>
    </message>
    <message>
        <source>(1-99) Minute(s)</source>
        <translation>(1-99) minuto(s)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Task management</source>
        <translation>Gerir tarefas</translation>
    </message>
</context>
<context>
    <name>ThreePhaseAnalogPage</name>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>InputVoltR(V)</source>
        <translation>Tensão de entrada R (V)</translation>
    </message>
    <message>
        <source>InputVoltS(V)</source>
        <translation>Tensão de entrada S (V)</translation>
    </message>
    <message>
        <source>InputVoltT(V)</source>
        <translation>Tensão de entrada T (V)</translation>
    </message>
    <message>
        <source>BypassVoltR(V)</source>
        <translation>Tensão de bypass R (V)</translation>
    </message>
    <message>
        <source>BypassVoltS(V)</source>
        <translation>Tensão de bypass S (V)</translation>
    </message>
    <message>
        <source>BypassVoltT(V)</source>
        <translation>Tensão de bypass T (V)</translation>
    </message>
    <message>
        <source>OutputVoltR(V)</source>
        <translation>Tensão de saída R (V)</translation>
    </message>
    <message>
        <source>OutputVoltS(V)</source>
        <translation>Tensão de saída S (V)</translation>
    </message>
    <message>
        <source>OutputVoltT(V)</source>
        <translation>Tensão de saída T (V)</translation>
    </message>
    <message>
        <source>LoadR(%)</source>
        <translation>Carga R (%)</translation>
    </message>
    <message>
        <source>LoadS(%)</source>
        <translation>Carga S (%)</translation>
    </message>
    <message>
        <source>LoadT(%)</source>
        <translation>Carga T (%)</translation>
    </message>
    <message>
        <source>BatteryVolt(V)</source>
        <translation>Tensão da bateria (V)</translation>
    </message>
    <message>
        <source>BatteryCapacity(%)</source>
        <translation>Capacidade da bateria (%)</translation>
    </message>
    <message>
        <source>BatRemainTime(M)</source>
        <translation>Autonomia restante da bateria (min)</translation>
    </message>
    <message>
        <source>BatDisChargeCur(A)</source>
        <translation>Corrente de descarga da bateria (A)</translation>
    </message>
    <message>
        <source>Temperature(C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>InputFreq(Hz)</source>
        <translation>Frequência de entrada (Hz)</translation>
    </message>
    <message>
        <source>BypassFreq(Hz)</source>
        <translation>Frequência de bypass (Hz)</translation>
    </message>
    <message>
        <source>OutputFreq(Hz)</source>
        <translation>Frequência de saída (Hz)</translation>
    </message>
    <message>
        <source>InputVoltR</source>
        <translation>Tensão de entrada R</translation>
    </message>
    <message>
        <source>InputVoltS</source>
        <translation>Tensão de entrada S</translation>
    </message>
    <message>
        <source>InputVoltT</source>
        <translation>Tensão de entrada T</translation>
    </message>
    <message>
        <source>BypassVoltR</source>
        <translation>Tensão de bypass R</translation>
    </message>
    <message>
        <source>BypassVoltS</source>
        <translation>Tensão de bypass S</translation>
    </message>
    <message>
        <source>BypassVoltT</source>
        <translation>Tensão de bypass T</translation>
    </message>
    <message>
        <source>OutputVoltR</source>
        <translation>Tensão de saída R</translation>
    </message>
    <message>
        <source>OutputVoltS</source>
        <translation>Tensão de saída S</translation>
    </message>
    <message>
        <source>OutputVoltT</source>
        <translation>Tensão de saída T</translation>
    </message>
    <message>
        <source>LoadR</source>
        <translation>Carga R</translation>
    </message>
    <message>
        <source>LoadS</source>
        <translation>Carga S</translation>
    </message>
    <message>
        <source>LoadT</source>
        <translation>Carga T</translation>
    </message>
    <message>
        <source>BatteryVolt</source>
        <translation>Tensão da bateria</translation>
    </message>
    <message>
        <source>BatteryCapacity</source>
        <translation>Capacidade da bateria</translation>
    </message>
    <message>
        <source>BatRemainTime</source>
        <translation>Autonomia restante da bateria</translation>
    </message>
    <message>
        <source>BatDisChargeCur</source>
        <translation>Corrente de descarga da bateria</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>InputFreq</source>
        <translation>Frequência de entrada</translation>
    </message>
    <message>
        <source>BypassFreq</source>
        <translation>Frequência de bypass</translation>
    </message>
    <message>
        <source>OutputFreq</source>
        <translation>Frequência de saída</translation>
    </message>
</context>
<context>
    <name>ThreePhaseCurveView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Input Information</source>
        <translation>Dados de entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output Information</source>
        <translation>Dados de saída</translation>
    </message>
    <message>
        <source>Bypass</source>
        <translation>Bypass</translation>
    </message>
    <message>
        <source>Bypass Information</source>
        <translation>Dados de bypass</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Load Level</source>
        <translation>Nível de carga</translation>
    </message>
</context>
<context>
    <name>ThreePhaseDataView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Input Voltage</source>
        <translation>Tensão de entrada</translation>
    </message>
    <message>
        <source>Input Frequency</source>
        <translation>Freq. de entrada</translation>
    </message>
    <message>
        <source>Output Voltage</source>
        <translation>Tensão de saída</translation>
    </message>
    <message>
        <source>Load Percentage</source>
        <translation>Percentagem de carga</translation>
    </message>
    <message>
        <source>Output Frequency</source>
        <translation>Frequência de saída</translation>
    </message>
    <message>
        <source>Bypass Voltage</source>
        <translation>Tensão de bypass</translation>
    </message>
    <message>
        <source>Bypass Frequency</source>
        <translation>Frequência de bypass</translation>
    </message>
</context>
<context>
    <name>ThreePhaseStateView</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>No Communication</source>
        <translation>Sem comunicação</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>A ligar</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source>Disconnecting</source>
        <translation>A desligar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Communication status</source>
        <translation>Estado da comunicação</translation>
    </message>
    <message>
        <source>Battery Status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>Bypass Mode</source>
        <translation>Modo bypass</translation>
    </message>
    <message>
        <source>Battery Mode</source>
        <translation>Modo bateria</translation>
    </message>
    <message>
        <source>Line Mode</source>
        <translation>Modo rede</translation>
    </message>
    <message>
        <source>Battery Normal</source>
        <translation>Bateria normal</translation>
    </message>
</context>
<context>
    <name>ThreeRateForm</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Device Information</source>
        <translation>Informações do dispositivo</translation>
    </message>
    <message>
        <source>Rate Information</source>
        <translation>Valores nominais</translation>
    </message>
</context>
<context>
    <name>TimeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Time Setting</source>
        <translation>Definir hora</translation>
    </message>
</context>
<context>
    <name>TracePage</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
    <message>
        <source>Play Mode:</source>
        <translation>Modo de atualização:</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Select Type:</source>
        <translation>Selecionar tipo:</translation>
    </message>
    <message>
        <source>UART</source>
        <translation>UART</translation>
    </message>
    <message>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Comando</translation>
    </message>
    <message>
        <source>file open failed</source>
        <translation>falha ao abrir o ficheiro</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>Minimize(&amp;N)</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>About(&amp;A)</source>
        <translation>S&amp;obre</translation>
    </message>
    <message>
        <source>Resume(&amp;R)</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Exit(&amp;Q)</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Wizard</source>
        <translation>Assistente</translation>
    </message>
    <message>
        <source>Monitor Mode:</source>
        <translation>Modo de monitorização:</translation>
    </message>
    <message>
        <source>Communication Port:</source>
        <translation>Porta de comunicação:</translation>
    </message>
    <message>
        <source>Number of Battery:</source>
        <translation>Número de baterias:</translation>
    </message>
    <message>
        <source>(Input Range:1~99)</source>
        <translation>(Intervalo: 1~99)</translation>
    </message>
    <message>
        <source>&lt; Back</source>
        <translation>&lt; Anterior</translation>
    </message>
    <message>
        <source>Next &gt;</source>
        <translation>Seguinte &gt;</translation>
    </message>
    <message>
        <source>Finish &gt;</source>
        <translation>Concluir</translation>
    </message>
    <message>
        <source>Setup Wizard</source>
        <translation>Assistente de configuração</translation>
    </message>
    <message>
        <source>Single-phase UPS(COM)</source>
        <translation>UPS monofásica (COM)</translation>
    </message>
    <message>
        <source>Three-Phase UPS(COM)</source>
        <translation>UPS trifásica (COM)</translation>
    </message>
    <message>
        <source>Single-phase UPS(USB)</source>
        <translation>UPS monofásica (USB)</translation>
    </message>
    <message>
        <source>Three-phase UPS(USB)</source>
        <translation>UPS trifásica (USB)</translation>
    </message>
    <message>
        <source>This wizard is used to configure parameters of the communication and the number of cells, click Next to continue.</source>
        <translation>Este assistente configura os parâmetros de comunicação e o número de baterias; clique em Seguinte para continuar.</translation>
    </message>
    <message>
        <source>To set a specific function or parameters in detail, please click the button above the relevant section.</source>
        <translation>Para configurar em detalhe uma função ou parâmetro, clique no botão acima da secção correspondente.</translation>
    </message>
    <message>
        <source>Supported communication protocols: single-phase UPS over a serial port, three-phase UPS over a serial port, our own single-phase USB protocol, our own three-phase USB protocol and the Reza (VUD) single-phase USB protocol.</source>
        <translation>Protocolos de comunicação suportados: UPS monofásica por porta série, UPS trifásica por porta série, o nosso protocolo USB monofásico, o nosso protocolo USB trifásico e o protocolo USB monofásico Reza (VUD).</translation>
    </message>
    <message>
        <source>For on-line machine, you need to set the number of batteries to get the total battery voltage section.</source>
        <translation>Numa UPS online, indique o número de baterias para obter a tensão total das baterias.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhuma</translation>
    </message>
</context>
</TS>
